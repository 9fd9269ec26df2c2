/*
 * Defines a bag representation that differs from its base VORNuv3DPLMBagRep by its class identity,
 * while copying and assignment go through the base.
 */
#include "VORNuvAnnotationSetBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuvAnnotationSetBagRep, Implementation, VORNuv3DPLMBagRep)

const IID& VORNuvAnnotationSetBagRep::ClassId() { return MetaObject()->Id(); }

// A failed allocation comes back as null instead of an exception, so test the result before using
// it.
VORNuvAnnotationSetBagRep* VORNuvAnnotationSetBagRep::CreateRep() { return new (std::nothrow) VORNuvAnnotationSetBagRep(); }

VORNuvAnnotationSetBagRep::VORNuvAnnotationSetBagRep() = default;
VORNuvAnnotationSetBagRep::VORNuvAnnotationSetBagRep(const VORNuvAnnotationSetBagRep& iOther) : VORNuv3DPLMBagRep(iOther) {}
VORNuvAnnotationSetBagRep& VORNuvAnnotationSetBagRep::operator=(const VORNuvAnnotationSetBagRep& iOther) {
  VORNuv3DPLMBagRep::operator=(iOther);
  return *this;
}
VORNuvAnnotationSetBagRep::~VORNuvAnnotationSetBagRep() = default;
