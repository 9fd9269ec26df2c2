#include "VOREPlxBansenPriv.h"

#include "VORIGSMWorkingSupport.h"
#include "VORISpecObject.h"
#include "VORMelBansenToolbox.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREPlxBansenPriv, DataExtension, VORIMelBansenPriv, "BansenPlx")
VOR_REGISTER_BOA(0062, VORIMelBansenPriv, VOREPlxBansenPriv)

namespace {
const char* const kWOS = "WOS";
}

VOREPlxBansenPriv::VOREPlxBansenPriv() = default;
VOREPlxBansenPriv::~VOREPlxBansenPriv() = default;

VORBaseUnknown_var VOREPlxBansenPriv::GetWOS(unsigned char) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!GetAttribute(kWOS, attributes, key)) return nullptr;
  if (!attributes->TestAttributeValue(key)) return nullptr;
  VORBaseUnknown_var wos;
  attributes->GetSpecObject(key, wos, 0);
  return wos;
}

VORBaseUnknown_var VOREPlxBansenPriv::GetWOSGrid(unsigned char iResolve) {
  VORIGSMWorkingSupport_var support(GetWOS(iResolve));
  if (!support) return nullptr;
  VORBaseUnknown_var grid = support->GetGrid();
  if (!grid) VOR_ASSERT_NULL_HANDLER();
  return grid;
}

HRESULT VOREPlxBansenPriv::SetWOS(const VORBaseUnknown_var& iWOS) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!GetAttribute(kWOS, attributes, key)) return E_UNEXPECTED;
  if (!iWOS) {
    if (FAILED(attributes->Unset(key))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    return S_OK;
  }
  // The new reference replaces the old one in one write: a refused WOS or a failed write keeps the current one.
  VORISpecObject_var feature(iWOS);
  if (!feature) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(attributes->SetSpecObject(key, feature, 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREPlxBansenPriv::GetWOSPlane(VORMathPlane& oPlane) {
  VORBaseUnknown_var wos = GetWOS(false);
  if (!wos) return E_FAIL;
  HRESULT result = VORMelBansenToolbox::GetWosPlane(wos, oPlane);
  if (FAILED(result)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // S_FALSE: the WOS has no grid to give a plane, and the plane was left as it was.
  return result;
}
