// Tags the bag of model-based definition content.
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VORNuv3DPLMBagRep.h"

class VOR_EXPORT VORNuvMBDBagRep : public VORNuv3DPLMBagRep {
  VOR_DECLARE_CLASS(VORNuvMBDBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuvMBDBagRep* CreateRep();
  VORNuvMBDBagRep(const VORNuvMBDBagRep& iOther);
  VORNuvMBDBagRep& operator=(const VORNuvMBDBagRep& iOther);
  ~VORNuvMBDBagRep() override;

 protected:
  VORNuvMBDBagRep();
};
