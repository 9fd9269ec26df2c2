/*
 * Supplies the identity, creation and copying of a layout bag representation, whose copied state
 * is all in the VORNuv3DPLMBagRep part.
 */
#include "VORNuvLayoutBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuvLayoutBagRep, Implementation, VORNuv3DPLMBagRep)

const IID& VORNuvLayoutBagRep::ClassId() { return MetaObject()->Id(); }

// Null is answered when memory runs out.
VORNuvLayoutBagRep* VORNuvLayoutBagRep::CreateRep() { return new (std::nothrow) VORNuvLayoutBagRep(); }

VORNuvLayoutBagRep::VORNuvLayoutBagRep() = default;
VORNuvLayoutBagRep::VORNuvLayoutBagRep(const VORNuvLayoutBagRep& iOther) : VORNuv3DPLMBagRep(iOther) {}
VORNuvLayoutBagRep& VORNuvLayoutBagRep::operator=(const VORNuvLayoutBagRep& iOther) {
  VORNuv3DPLMBagRep::operator=(iOther);
  return *this;
}
VORNuvLayoutBagRep::~VORNuvLayoutBagRep() = default;
