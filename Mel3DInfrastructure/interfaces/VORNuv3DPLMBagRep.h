// Tags the bag of a PLM object of a layout (the root of the PLM tags).
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VOR3DFinalPLMBagRep.h"

class VOR_EXPORT VORNuv3DPLMBagRep : public VOR3DFinalPLMBagRep {
  VOR_DECLARE_CLASS(VORNuv3DPLMBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuv3DPLMBagRep* CreateRep();
  VORNuv3DPLMBagRep(const VORNuv3DPLMBagRep& iOther);
  VORNuv3DPLMBagRep& operator=(const VORNuv3DPLMBagRep& iOther);
  ~VORNuv3DPLMBagRep() override;

 protected:
  VORNuv3DPLMBagRep();
};
