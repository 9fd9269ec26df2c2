/*
 * Ties a feature to a space object through an external link and keeps the list of volume results
 * that goes with it. Setting takes a descriptor, wraps it in a link, stores that and synchronizes
 * it; getting resolves the link back to an object and falls back on the path of instances when the
 * direct read gives nothing. The descriptor rebuilt from that path is cached in
 * _VolumeDescriptionVOD, which both setting and unsetting the link clear. The results live in a
 * separate list, addressed by indices that start at 1.
 */
#include "VOREMel3DClippingSpaceObjectDescription.h"

#include "VORIPLMNavInstance.h"
#include "VORISpecAttrAccess.h"
#include "VORMel3DClippingFeatures.h"
#include "VORMel3DClippingToolbox.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelContextualLinkServices.h"
#include "VORMelPLMComponentsToolbox.h"
#include "VOROmbCuteUniversalLink.h"
#include "VOROsmExternalServices.h"
#include "VORSpecLinkServices.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMel3DClippingSpaceObjectDescription, DataExtension, VORIMel3DClippingSpaceObjectDescription,
                    "SpaceObjectDescription")
VOR_REGISTER_BOA(0025, VORIMel3DClippingSpaceObjectDescription, VOREMel3DClippingSpaceObjectDescription)

namespace {
const char* const kLink = "VolumeDescription";
const char* const kResults = "VolumeResultList";
// Tells a caller of RemoveVolumeResult that the index gave no result, as distinct from
// E_UNEXPECTED for a removal that failed.
constexpr HRESULT kBadIndex = -10203;

// The feature's attribute access and the key of the link; asserts and answers false when either is missing.
bool LinkKey(VORBaseUnknown* iSelf, VORISpecAttrAccess_var& oAccess, VORISpecAttrKey_var& oKey) {
  oAccess = iSelf;
  if (oAccess) oKey.Attach(oAccess->GetAttrKey(kLink));
  if (!oAccess || !oKey) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  return true;
}

// The descriptor stored behind the link: S_OK with a descriptor, or the failure of the read.
HRESULT StoredDescriptor(VORBaseUnknown* iSelf, VORBaseUnknown_var& oObject) {
  HRESULT read = VORSpecLinkServices::GetVODescriptor(iSelf, kLink, 1, oObject, 1, nullptr, nullptr);
  // Compared with S_OK rather than tested with FAILED: another success code also counts as no
  // descriptor, and the output is then null.
  if (read != S_OK) oObject = nullptr;
  return read;
}
}  // namespace

VOREMel3DClippingSpaceObjectDescription::VOREMel3DClippingSpaceObjectDescription() = default;
VOREMel3DClippingSpaceObjectDescription::~VOREMel3DClippingSpaceObjectDescription() = default;

HRESULT VOREMel3DClippingSpaceObjectDescription::SetVolumeDescription(const VORBaseUnknown_var& iVOD) {
  PLMIOmbVirtualObjectDescriptor_var descriptor(iVOD);
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Cleared before the link changes, or GetVolumeDescriptionVOD would go on answering with the
  // path of the former object. If a later step fails, the next request rebuilds it from whatever
  // link is stored.
  _VolumeDescriptionVOD = nullptr;
  VORBaseUnknown_var link;
  if (FAILED(VOROmbCuteUniversalLink::Create(descriptor, link, nullptr, nullptr, nullptr)) || !link) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // The order matters: the synchronization works on the stored link, and the || skips it when
  // storing has failed.
  if (FAILED(VORMelAttrAccessToolbox::SetExternalLink(this, kLink, link, 0)) ||
      FAILED(SynchronizeVolumeDescription())) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREMel3DClippingSpaceObjectDescription::GetVolumeDescription(VORBaseUnknown_var& oObject) {
  oObject = nullptr;
  VORBaseUnknown_var target;
  // Only S_FALSE ends the search here, with a null object. Any other answer, a failure included,
  // still goes on to the descriptor reads below.
  if (VORMelAttrAccessToolbox::GetExternalObject(this, kLink, 2, target, 1) == S_FALSE) return S_FALSE;
  if (StoredDescriptor(this, oObject) == S_OK) return S_OK;
  // The object may lie deeper than what is loaded: its path of instances finds (and loads) it.
  PLMIOmbVirtualObjectDescriptor_var vod;
  // The && chain runs in order: get the path, let the toolbox work on it, then repeat the very
  // read that failed above, which can now succeed.
  if (SUCCEEDED(GetVolumeDescriptionVOD(vod)) && vod &&
      VORMel3DClippingToolbox::GetSpaceObjectClippingOnPOFI(vod, nullptr) && StoredDescriptor(this, oObject) == S_OK)
    return S_OK;
  oObject = nullptr;
  return E_FAIL;
}

HRESULT VOREMel3DClippingSpaceObjectDescription::GetVolumeDescriptionVOD(PLMIOmbVirtualObjectDescriptor_var& oVOD) {
  // A cached descriptor is returned without looking at the attribute, so code that changes the
  // link must reset this field.
  if (_VolumeDescriptionVOD) {
    oVOD = _VolumeDescriptionVOD;
    return S_OK;
  }
  oVOD = nullptr;
  PLMIOmbVirtualObjectDescriptor_var descriptor = VORMelContextualLinkServices::InstantiateEmptyVOD();
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!descriptor || !LinkKey(this, access, key)) return E_UNEXPECTED;
  VORListValVORBaseUnknown_var relations;
  VORMelPLMComponentsToolbox::GetDirectPLMRelationFromAttribut(access, key, relations, 0);
  VORListValVORBaseUnknown_var instances;
  // Only relations that are navigation instances enter the path, in their original order: an
  // instance, another kind of relation and an instance give a path of two.
  for (int i = 1; i <= relations.Size(); ++i)
    if (VORIPLMNavInstance_var(relations[i])) instances.Append(relations[i]);
  if (FAILED(descriptor->SetComponentPath(instances))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Cached only once the path has been accepted, so a failed attempt leaves the field null and the
  // next call tries again.
  _VolumeDescriptionVOD = descriptor;
  oVOD = descriptor;
  return S_OK;
}

HRESULT VOREMel3DClippingSpaceObjectDescription::UnsetVolumeDescription() {
  // Dropped whether or not the unset succeeds; if the link remains, the next request rebuilds the
  // descriptor from it.
  _VolumeDescriptionVOD = nullptr;
  return VORMelAttrAccessToolbox::UnsetExternalLink(this, kLink, 0);
}

HRESULT VOREMel3DClippingSpaceObjectDescription::GetVolumeDescriptionSyncStatus(int& oStatus) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  // On this failure oStatus keeps the caller's value, so the result must be checked before the
  // status is used.
  if (!LinkKey(this, access, key)) return E_UNEXPECTED;
  // 4 stands when the feature modeler cannot tell.
  oStatus = 4;
  VOROsmExternalServices::SynchronizeStatus(oStatus, access, key, 0);
  return S_OK;
}

HRESULT VOREMel3DClippingSpaceObjectDescription::SynchronizeVolumeDescription() {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!LinkKey(this, access, key)) return E_UNEXPECTED;
  VOROsmExternalServices::Synchronize(access, key, 0);
  return S_OK;
}

HRESULT VOREMel3DClippingSpaceObjectDescription::CreateVolumeResult(int& oIndex) {
  oIndex = 0;
  VORBaseUnknown_var result;
  if (FAILED(VORMel3DClippingFeatures::Instantiate(this, "VolumeResult", result))) return E_UNEXPECTED;
  // Position 0 appends, so the new result becomes the last member and the list size read below is
  // its index: with two results present, the third gets 3.
  if (FAILED(VORMelAttrAccessToolbox::SetSpecObject(this, kResults, result, 0))) {
    VOR_ASSERT_BOOL();
    // The result was created before it was listed, so it is discarded here rather than left behind
    // outside the list. oIndex stays 0.
    VORMel3DClippingFeatures::Discard(result);
    return E_UNEXPECTED;
  }
  oIndex = VORMelAttrAccessToolbox::GetListSize(this, kResults);
  return S_OK;
}

VORBaseUnknown_var VOREMel3DClippingSpaceObjectDescription::GetVolumeResult(int iIndex) {
  VORBaseUnknown_var result;
  // Position 0 would append on a write; as a read it names no member.
  if (iIndex < 1 || FAILED(VORMelAttrAccessToolbox::GetSpecObject(this, kResults, result, iIndex))) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  return result;
}

// Valid indices for GetVolumeResult and RemoveVolumeResult run from 1 to this count.
int VOREMel3DClippingSpaceObjectDescription::GetVolumeResultCount() {
  return VORMelAttrAccessToolbox::GetListSize(this, kResults);
}

HRESULT VOREMel3DClippingSpaceObjectDescription::RemoveVolumeResult(int iIndex) {
  // GetVolumeResult does the index check, so a bad index also raises its assert before kBadIndex
  // is returned.
  if (!GetVolumeResult(iIndex)) return kBadIndex;
  if (FAILED(VORMelAttrAccessToolbox::RemoveAt(this, kResults, iIndex))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Empties the result list only; the link and the cached descriptor stay as they are.
HRESULT VOREMel3DClippingSpaceObjectDescription::RemoveAllVolumeResults() {
  if (FAILED(VORMelAttrAccessToolbox::RemoveAll(this, kResults))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}
