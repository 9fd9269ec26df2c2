// Tags a bag of 3D content of a layout (the root of the 3D tags); it carries filters and a tolerance scale.
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VOR3DFilterBagRepWithToleranceScale.h"

class VOR_EXPORT VORNuv3DBagRep : public VOR3DFilterBagRepWithToleranceScale {
  VOR_DECLARE_CLASS(VORNuv3DBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuv3DBagRep* CreateRep();
  VORNuv3DBagRep(const VORNuv3DBagRep& iOther);
  VORNuv3DBagRep& operator=(const VORNuv3DBagRep& iOther);
  ~VORNuv3DBagRep() override;

 protected:
  VORNuv3DBagRep();
};
