/*
 * Defines a sibling of VORNuvAnnotationSetBagRep: both derive directly from VORNuv3DPLMBagRep and
 * neither from the other, so a test for one type does not match the other.
 */
#include "VORNuvAnnotationSetLikeBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuvAnnotationSetLikeBagRep, Implementation, VORNuv3DPLMBagRep)

const IID& VORNuvAnnotationSetLikeBagRep::ClassId() { return MetaObject()->Id(); }

// Answers null when the object cannot be allocated.
VORNuvAnnotationSetLikeBagRep* VORNuvAnnotationSetLikeBagRep::CreateRep() { return new (std::nothrow) VORNuvAnnotationSetLikeBagRep(); }

VORNuvAnnotationSetLikeBagRep::VORNuvAnnotationSetLikeBagRep() = default;
VORNuvAnnotationSetLikeBagRep::VORNuvAnnotationSetLikeBagRep(const VORNuvAnnotationSetLikeBagRep& iOther) : VORNuv3DPLMBagRep(iOther) {}
VORNuvAnnotationSetLikeBagRep& VORNuvAnnotationSetLikeBagRep::operator=(const VORNuvAnnotationSetLikeBagRep& iOther) {
  VORNuv3DPLMBagRep::operator=(iOther);
  return *this;
}
VORNuvAnnotationSetLikeBagRep::~VORNuvAnnotationSetLikeBagRep() = default;
