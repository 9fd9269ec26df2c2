// Tags the bag of a support plane on which annotations lie.
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VORNuv3DBagRep.h"

class VOR_EXPORT VORNuvSupportPlaneBagRep : public VORNuv3DBagRep {
  VOR_DECLARE_CLASS(VORNuvSupportPlaneBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuvSupportPlaneBagRep* CreateRep();
  VORNuvSupportPlaneBagRep(const VORNuvSupportPlaneBagRep& iOther);
  VORNuvSupportPlaneBagRep& operator=(const VORNuvSupportPlaneBagRep& iOther);
  ~VORNuvSupportPlaneBagRep() override;

 protected:
  VORNuvSupportPlaneBagRep();
};
