#include "VOREPrtMechanicalProperties.h"

#include "VORMelAttrAccessToolbox.h"

VOR_IMPLEMENT_CLASS(VOREPrtMechanicalProperties, CodeExtension, VORIMechanicalProperties, "MechanicalTool",
                    "GSMTool", "HybridBody")
VOR_REGISTER_BOA(0405, VORIMechanicalProperties, VOREPrtMechanicalProperties)

int VOREPrtMechanicalProperties::IsInactive() {
  int inactive = 0;
  // An unreadable attribute leaves the tool active: it still takes part in the result.
  if (FAILED(VORMelAttrAccessToolbox::GetInteger(GetImpl(), "Deactivated", inactive))) return 0;
  return inactive;
}

HRESULT VOREPrtMechanicalProperties::SetInactive(int iInactive) {
  return VORMelAttrAccessToolbox::SetInteger(GetImpl(), "Deactivated", iInactive ? 1 : 0);
}
