/*
 * Gives several bag representations a common base over VOR3DFinalPLMBagRep; copying and assignment
 * hand over the base part only, so a member added here needs its own line in both.
 */
#include "VORNuv3DPLMBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuv3DPLMBagRep, Implementation, VOR3DFinalPLMBagRep)

const IID& VORNuv3DPLMBagRep::ClassId() { return MetaObject()->Id(); }

// The nothrow new answers null when memory runs out, so the caller tests the pointer.
VORNuv3DPLMBagRep* VORNuv3DPLMBagRep::CreateRep() { return new (std::nothrow) VORNuv3DPLMBagRep(); }

VORNuv3DPLMBagRep::VORNuv3DPLMBagRep() = default;
VORNuv3DPLMBagRep::VORNuv3DPLMBagRep(const VORNuv3DPLMBagRep& iOther) : VOR3DFinalPLMBagRep(iOther) {}
VORNuv3DPLMBagRep& VORNuv3DPLMBagRep::operator=(const VORNuv3DPLMBagRep& iOther) {
  VOR3DFinalPLMBagRep::operator=(iOther);
  return *this;
}
VORNuv3DPLMBagRep::~VORNuv3DPLMBagRep() = default;
