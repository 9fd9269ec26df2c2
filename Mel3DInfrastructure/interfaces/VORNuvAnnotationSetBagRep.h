// Tags the bag of an annotation set.
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VORNuv3DPLMBagRep.h"

class VOR_EXPORT VORNuvAnnotationSetBagRep : public VORNuv3DPLMBagRep {
  VOR_DECLARE_CLASS(VORNuvAnnotationSetBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuvAnnotationSetBagRep* CreateRep();
  VORNuvAnnotationSetBagRep(const VORNuvAnnotationSetBagRep& iOther);
  VORNuvAnnotationSetBagRep& operator=(const VORNuvAnnotationSetBagRep& iOther);
  ~VORNuvAnnotationSetBagRep() override;

 protected:
  VORNuvAnnotationSetBagRep();
};
