// Tags the bag of supplemental geometry.
// The tag is the class itself: scene-graph walkers ask IsA or IsAKindOf; it adds nothing to its base.
#pragma once
#include "VORNuv3DPLMBagRep.h"

class VOR_EXPORT VORNuvSupplementalGeometryBagRep : public VORNuv3DPLMBagRep {
  VOR_DECLARE_CLASS(VORNuvSupplementalGeometryBagRep)
 public:
  // The identifier held by the meta-class.
  static const IID& ClassId();
  // A new rep with a reference for the caller; null when out of memory.
  static VORNuvSupplementalGeometryBagRep* CreateRep();
  VORNuvSupplementalGeometryBagRep(const VORNuvSupplementalGeometryBagRep& iOther);
  VORNuvSupplementalGeometryBagRep& operator=(const VORNuvSupplementalGeometryBagRep& iOther);
  ~VORNuvSupplementalGeometryBagRep() override;

 protected:
  VORNuvSupplementalGeometryBagRep();
};
