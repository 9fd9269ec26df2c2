// Tags the bag of content treated as an annotation set.
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VORNuv3DPLMBagRep.h"

class VOR_EXPORT VORNuvAnnotationSetLikeBagRep : public VORNuv3DPLMBagRep {
  VOR_DECLARE_CLASS(VORNuvAnnotationSetLikeBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuvAnnotationSetLikeBagRep* CreateRep();
  VORNuvAnnotationSetLikeBagRep(const VORNuvAnnotationSetLikeBagRep& iOther);
  VORNuvAnnotationSetLikeBagRep& operator=(const VORNuvAnnotationSetLikeBagRep& iOther);
  ~VORNuvAnnotationSetLikeBagRep() override;

 protected:
  VORNuvAnnotationSetLikeBagRep();
};
