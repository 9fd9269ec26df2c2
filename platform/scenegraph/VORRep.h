// Base of every representation of the scene graph: what a render draws. A rep knows its parents by weak
// references, so that an invalidation climbs to every bag that holds it without keeping any alive.
#pragma once
#include <vector>

#include "VORClassMacros.h"

class VORRender;

class VOR_EXPORT VORRep : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORRep)
 public:
  // Markers and dynamic elements can be left out of a drawing (see VORRender).
  enum ElementKind { Regular = 0, Marker = 1, Dynamic = 2 };

  ~VORRep() override;

  // Draws the rep's own content into the render.
  virtual void Draw(VORRender& iRender, int iInheritance) = 0;
  // Asks for a new drawing of the rep and of every bag above it.
  virtual void SetInvalid();

  void SetShow(int iShow) { _shown = iShow != 0; }
  int IsShown() const { return _shown; }
  void SetElementKind(ElementKind iKind) { _kind = iKind; }
  ElementKind GetElementKind() const { return _kind; }
  // How many times SetInvalid reached this rep.
  int GetInvalidationCount() const { return _invalidations; }

  // The bags that hold the rep now, in the order they took it.
  int GetParentCount() const;
  VORBaseUnknown_var GetParent(int iIndex) const;

  // Bookkeeping of the bags, for VOR3DBagRep only.
  void _AddParent(VORRep* iParent);
  void _RemoveParent(VORRep* iParent);
  // A child's bounds moved: the parents' bounds are stale.
  virtual void _BoundsChanged();

 protected:
  VORRep() = default;
  // A copy is a rep of its own: it has no parent yet.
  VORRep(const VORRep& iOther);
  VORRep& operator=(const VORRep& iOther);

  void _ForEachParent(void (*iCall)(VORRep&));

 private:
  std::vector<VORBaseUnknown_WR> _parents;
  ElementKind _kind = Regular;
  bool _shown = true;
  int _invalidations = 0;
};
