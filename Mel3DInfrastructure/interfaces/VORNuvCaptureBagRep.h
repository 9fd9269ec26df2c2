// Tags the bag of a capture.
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VORNuv3DPLMBagRep.h"

class VOR_EXPORT VORNuvCaptureBagRep : public VORNuv3DPLMBagRep {
  VOR_DECLARE_CLASS(VORNuvCaptureBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuvCaptureBagRep* CreateRep();
  VORNuvCaptureBagRep(const VORNuvCaptureBagRep& iOther);
  VORNuvCaptureBagRep& operator=(const VORNuvCaptureBagRep& iOther);
  ~VORNuvCaptureBagRep() override;

 protected:
  VORNuvCaptureBagRep();
};
