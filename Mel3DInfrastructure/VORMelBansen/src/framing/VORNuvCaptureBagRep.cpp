/*
 * Supplies the identity, creation and copying of a bag representation derived from
 * VORNuv3DPLMBagRep.
 */
#include "VORNuvCaptureBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuvCaptureBagRep, Implementation, VORNuv3DPLMBagRep)

const IID& VORNuvCaptureBagRep::ClassId() { return MetaObject()->Id(); }

VORNuvCaptureBagRep* VORNuvCaptureBagRep::CreateRep() { return new (std::nothrow) VORNuvCaptureBagRep(); }

// Copying is written out by hand below, so a new member must be added to both copy operations.
VORNuvCaptureBagRep::VORNuvCaptureBagRep() = default;
VORNuvCaptureBagRep::VORNuvCaptureBagRep(const VORNuvCaptureBagRep& iOther) : VORNuv3DPLMBagRep(iOther) {}
VORNuvCaptureBagRep& VORNuvCaptureBagRep::operator=(const VORNuvCaptureBagRep& iOther) {
  VORNuv3DPLMBagRep::operator=(iOther);
  return *this;
}
VORNuvCaptureBagRep::~VORNuvCaptureBagRep() = default;
