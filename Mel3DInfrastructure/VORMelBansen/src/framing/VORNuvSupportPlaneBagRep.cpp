/*
 * Supplies the identity, creation and copying of a bag representation that derives from
 * VORNuv3DBagRep and not from VORNuv3DPLMBagRep, so code that looks for the PLM base does not find
 * it here.
 */
#include "VORNuvSupportPlaneBagRep.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORNuvSupportPlaneBagRep, Implementation, VORNuv3DBagRep)

const IID& VORNuvSupportPlaneBagRep::ClassId() { return MetaObject()->Id(); }

VORNuvSupportPlaneBagRep* VORNuvSupportPlaneBagRep::CreateRep() { return new (std::nothrow) VORNuvSupportPlaneBagRep(); }

VORNuvSupportPlaneBagRep::VORNuvSupportPlaneBagRep() = default;
VORNuvSupportPlaneBagRep::VORNuvSupportPlaneBagRep(const VORNuvSupportPlaneBagRep& iOther) : VORNuv3DBagRep(iOther) {}
VORNuvSupportPlaneBagRep& VORNuvSupportPlaneBagRep::operator=(const VORNuvSupportPlaneBagRep& iOther) {
  VORNuv3DBagRep::operator=(iOther);
  return *this;
}
VORNuvSupportPlaneBagRep::~VORNuvSupportPlaneBagRep() = default;
