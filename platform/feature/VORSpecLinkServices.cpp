/*
 * Reads a link attribute of a feature and turns the universal link held there into its virtual
 * object descriptor. The path runs from the name to a key, the link object, its descriptor and
 * that descriptor's own check.
 */
#include "VORSpecLinkServices.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORISpecAttrAccess.h"
#include "VOROmbCuteUniversalLink.h"
#include "VOROmbLinkStatusServices.h"

HRESULT VORSpecLinkServices::GetVODescriptor(VORBaseUnknown* iFeature, const char* iAttributeName, int iPosition,
                                             VORBaseUnknown_var& oDescriptor, int, void*, void*) {
  oDescriptor = nullptr;
  VORISpecAttrAccess_var access(iFeature);
  if (!access || !iAttributeName) return E_FAIL;
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(iAttributeName));
  if (!key) return E_FAIL;
  VORBaseUnknown_var held;
  if (FAILED(access->GetLinkObject(key, held, iPosition))) return E_FAIL;
  if (!held) return S_FALSE;
  auto* link = dynamic_cast<VOROmbCuteUniversalLink*>(held->GetImpl());
  if (!link) return E_FAIL;
  VORBaseUnknown_var descriptor;
  if (FAILED(link->GetDescriptor(descriptor)) || !descriptor) return E_FAIL;
  if (FAILED(PLMIOmbVirtualObjectDescriptor_var(descriptor)->CheckDescriptor())) return VOR_E_LINK_TARGET_DELETED;
  // The output was nulled on entry and is set just here, so every earlier return leaves it null.
  oDescriptor = descriptor;
  return S_OK;
}
