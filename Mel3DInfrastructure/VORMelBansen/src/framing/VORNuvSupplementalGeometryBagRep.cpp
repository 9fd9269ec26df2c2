/*
 * Supplies the identity, creation and copying of a bag representation over VORNuv3DPLMBagRep.
 */
#include "VORNuvSupplementalGeometryBagRep.h"

// The base named here has to stay the same as the C++ base used by the copy operations, or the
// meta object would describe another hierarchy than the real one.
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuvSupplementalGeometryBagRep, Implementation, VORNuv3DPLMBagRep)

const IID& VORNuvSupplementalGeometryBagRep::ClassId() { return MetaObject()->Id(); }

VORNuvSupplementalGeometryBagRep* VORNuvSupplementalGeometryBagRep::CreateRep() { return new (std::nothrow) VORNuvSupplementalGeometryBagRep(); }

VORNuvSupplementalGeometryBagRep::VORNuvSupplementalGeometryBagRep() = default;
VORNuvSupplementalGeometryBagRep::VORNuvSupplementalGeometryBagRep(const VORNuvSupplementalGeometryBagRep& iOther) : VORNuv3DPLMBagRep(iOther) {}
VORNuvSupplementalGeometryBagRep& VORNuvSupplementalGeometryBagRep::operator=(const VORNuvSupplementalGeometryBagRep& iOther) {
  VORNuv3DPLMBagRep::operator=(iOther);
  return *this;
}
VORNuvSupplementalGeometryBagRep::~VORNuvSupplementalGeometryBagRep() = default;
