// Tags the bag of a layout.
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VORNuv3DPLMBagRep.h"

class VOR_EXPORT VORNuvLayoutBagRep : public VORNuv3DPLMBagRep {
  VOR_DECLARE_CLASS(VORNuvLayoutBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuvLayoutBagRep* CreateRep();
  VORNuvLayoutBagRep(const VORNuvLayoutBagRep& iOther);
  VORNuvLayoutBagRep& operator=(const VORNuvLayoutBagRep& iOther);
  ~VORNuvLayoutBagRep() override;

 protected:
  VORNuvLayoutBagRep();
};
