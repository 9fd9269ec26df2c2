/*
 * Puts a concrete bag representation on top of VORNuv3DBagRep, with a class id taken from its meta
 * object and copy operations that pass straight to that base.
 */
#include "VORNuvAnnotatedProductBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuvAnnotatedProductBagRep, Implementation, VORNuv3DBagRep)

const IID& VORNuvAnnotatedProductBagRep::ClassId() { return MetaObject()->Id(); }

// Null means the allocation failed; no exception is thrown for lack of memory.
VORNuvAnnotatedProductBagRep* VORNuvAnnotatedProductBagRep::CreateRep() { return new (std::nothrow) VORNuvAnnotatedProductBagRep(); }

VORNuvAnnotatedProductBagRep::VORNuvAnnotatedProductBagRep() = default;
VORNuvAnnotatedProductBagRep::VORNuvAnnotatedProductBagRep(const VORNuvAnnotatedProductBagRep& iOther) : VORNuv3DBagRep(iOther) {}
VORNuvAnnotatedProductBagRep& VORNuvAnnotatedProductBagRep::operator=(const VORNuvAnnotatedProductBagRep& iOther) {
  VORNuv3DBagRep::operator=(iOther);
  return *this;
}
VORNuvAnnotatedProductBagRep::~VORNuvAnnotatedProductBagRep() = default;
