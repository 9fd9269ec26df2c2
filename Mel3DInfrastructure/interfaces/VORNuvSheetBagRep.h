// Tags the bag of a sheet.
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VORNuv3DPLMBagRep.h"

class VOR_EXPORT VORNuvSheetBagRep : public VORNuv3DPLMBagRep {
  VOR_DECLARE_CLASS(VORNuvSheetBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuvSheetBagRep* CreateRep();
  VORNuvSheetBagRep(const VORNuvSheetBagRep& iOther);
  VORNuvSheetBagRep& operator=(const VORNuvSheetBagRep& iOther);
  ~VORNuvSheetBagRep() override;

 protected:
  VORNuvSheetBagRep();
};
