// Tags the bag of a product shown with its annotations.
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VORNuv3DBagRep.h"

class VOR_EXPORT VORNuvAnnotatedProductBagRep : public VORNuv3DBagRep {
  VOR_DECLARE_CLASS(VORNuvAnnotatedProductBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuvAnnotatedProductBagRep* CreateRep();
  VORNuvAnnotatedProductBagRep(const VORNuvAnnotatedProductBagRep& iOther);
  VORNuvAnnotatedProductBagRep& operator=(const VORNuvAnnotatedProductBagRep& iOther);
  ~VORNuvAnnotatedProductBagRep() override;

 protected:
  VORNuvAnnotatedProductBagRep();
};
