// A representation of 3D space: a rep with a bounding sphere, kept until its content changes.
#pragma once
#include "VOR3DBoundingSphere.h"
#include "VORRep.h"

class VOR_EXPORT VOR3DRep : public VORRep {
  VOR_DECLARE_CLASS(VOR3DRep)
 public:
  ~VOR3DRep() override;

  // The sphere that bounds what the rep draws, in the rep's own coordinates; empty for an empty rep.
  const VOR3DBoundingSphere& GetBoundingElement() const;
  void _BoundsChanged() override;

 protected:
  VOR3DRep() = default;
  VOR3DRep(const VOR3DRep& iOther);
  VOR3DRep& operator=(const VOR3DRep& iOther);

  // The sphere of the rep's content; asked again only after a change of that content.
  virtual void ComputeBoundingElement(VOR3DBoundingSphere& oSphere) const;

 private:
  mutable VOR3DBoundingSphere _sphere;
  mutable bool _sphereStale = true;
};
