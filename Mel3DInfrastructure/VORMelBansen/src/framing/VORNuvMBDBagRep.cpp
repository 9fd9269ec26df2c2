/*
 * Supplies the identity, creation and copying of one more direct child of VORNuv3DPLMBagRep.
 */
#include "VORNuvMBDBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuvMBDBagRep, Implementation, VORNuv3DPLMBagRep)

const IID& VORNuvMBDBagRep::ClassId() { return MetaObject()->Id(); }

// The nothrow form makes a failed allocation a null result the caller has to test.
VORNuvMBDBagRep* VORNuvMBDBagRep::CreateRep() { return new (std::nothrow) VORNuvMBDBagRep(); }

VORNuvMBDBagRep::VORNuvMBDBagRep() = default;
VORNuvMBDBagRep::VORNuvMBDBagRep(const VORNuvMBDBagRep& iOther) : VORNuv3DPLMBagRep(iOther) {}
VORNuvMBDBagRep& VORNuvMBDBagRep::operator=(const VORNuvMBDBagRep& iOther) {
  VORNuv3DPLMBagRep::operator=(iOther);
  return *this;
}
VORNuvMBDBagRep::~VORNuvMBDBagRep() = default;
