#include "VORENuvBansenPriv.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORIGSMWorkingSupport.h"
#include "VORMelBansenToolbox.h"
#include "VOROmbCuteUniversalLink.h"
#include "VORSpecLinkServices.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VORENuvBansenPriv, DataExtension, VORIMelBansenPriv, "BansenExternalWOS")
VOR_REGISTER_BOA(0068, VORIMelBansenPriv, VORENuvBansenPriv)

namespace {
const char* const kWOS = "WOS";
}

VORENuvBansenPriv::VORENuvBansenPriv() = default;
VORENuvBansenPriv::~VORENuvBansenPriv() = default;

// The platform's universal links resolve whenever their descriptor is read, so the resolution flag chooses
// nothing here.
VORBaseUnknown_var VORENuvBansenPriv::GetWOS(unsigned char) {
  VORISpecAttrAccess_var attributes;
  VORISpecAttrKey_var key;
  if (!GetAttribute(kWOS, attributes, key)) return nullptr;
  if (!attributes->TestAttributeValue(key)) return nullptr;
  VORBaseUnknown_var link;
  if (FAILED(attributes->GetLinkObject(key, link)) || !link) return nullptr;
  VORBaseUnknown_var descriptor;
  if (VORSpecLinkServices::GetVODescriptor(this, kWOS, 1, descriptor, 1, nullptr, nullptr) != S_OK)
    return nullptr;
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  return descriptor;
}

VORBaseUnknown_var VORENuvBansenPriv::GetWOSGrid(unsigned char iResolve) {
  PLMIOmbVirtualObjectDescriptor_var descriptor(GetWOS(iResolve));
  if (!descriptor) return nullptr;
  VORBaseUnknown_var leaf;
  descriptor->GetLeafObject(leaf);
  if (!leaf) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORIGSMWorkingSupport_var support(leaf);
  if (!support) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var grid = support->GetGrid();
  if (!grid) VOR_ASSERT_NULL_HANDLER();
  return grid;
}

HRESULT VORENuvBansenPriv::SetWOS(const VORBaseUnknown_var& iWOS) {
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
  // The new link replaces the old one in one write: a refused WOS or a failed write keeps the current one.
  PLMIOmbVirtualObjectDescriptor_var descriptor(iWOS);
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var link;
  VOROmbCuteUniversalLink::Create(descriptor, link, nullptr, nullptr, nullptr);
  if (!link) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (FAILED(attributes->SetLinkObject(key, link))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VORENuvBansenPriv::GetWOSPlane(VORMathPlane& oPlane) {
  VORBaseUnknown_var wos = GetWOS(false);
  if (!wos) return E_FAIL;
  HRESULT result = VORMelBansenToolbox::GetWosPlaneFromVOD(wos, oPlane);
  if (FAILED(result)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // S_FALSE: the designated WOS has no grid to give a plane, and the plane was left as it was.
  return result;
}
