/*
 * Supplies the identity, creation and copying of a sheet bag representation, leaving the copied
 * state to VORNuv3DPLMBagRep.
 */
#include "VORNuvSheetBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuvSheetBagRep, Implementation, VORNuv3DPLMBagRep)

const IID& VORNuvSheetBagRep::ClassId() { return MetaObject()->Id(); }

// Creation reports a lack of memory by a null pointer, not by an exception.
VORNuvSheetBagRep* VORNuvSheetBagRep::CreateRep() { return new (std::nothrow) VORNuvSheetBagRep(); }

VORNuvSheetBagRep::VORNuvSheetBagRep() = default;
VORNuvSheetBagRep::VORNuvSheetBagRep(const VORNuvSheetBagRep& iOther) : VORNuv3DPLMBagRep(iOther) {}
VORNuvSheetBagRep& VORNuvSheetBagRep::operator=(const VORNuvSheetBagRep& iOther) {
  VORNuv3DPLMBagRep::operator=(iOther);
  return *this;
}
VORNuvSheetBagRep::~VORNuvSheetBagRep() = default;
