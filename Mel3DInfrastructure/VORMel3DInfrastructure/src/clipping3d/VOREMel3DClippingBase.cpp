#include "VOREMel3DClippingBase.h"

#include <cmath>
#include <cstring>

#include "VORIIsolate.h"
#include "VORIMel3DBoxClippingPrivate.h"
#include "VORIMel3DClippingBoxObjectDescription.h"
#include "VORIMel3DClippingObservable.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutModificationSender.h"
#include "VORIPLMComponent.h"
#include "VORIPLMNavRepInstance.h"
#include "VORIPLMNavReference.h"
#include "VORIContainer.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecObject.h"
#include "VORMel3DClippingFeatures.h"
#include "VORMel3DClippingNotification.h"
#include "VORMel3DClippingToolbox.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelContextualLinkServices.h"
#include "VORMelPLMComponentsToolbox.h"
#include "VOROmbLinkStatusServices.h"
#include "VOROsmCloningService.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMel3DClippingBase, DataExtension, VORIMel3DClipping, "Clipping3DInfo")
VOR_REGISTER_BOA(0017, VORIMel3DClipping, VOREMel3DClippingBase)
VOR_REGISTER_TIE(0018, VORIMel3DClippingObservable, VOREMel3DClippingBase)
VOR_REGISTER_TIE(0019, VORIMel3DClippingPrivate, VOREMel3DClippingBase)
VOR_REGISTER_TIE(0020, VORIIsolate, VOREMel3DClippingBase)
VOR_REGISTER_TIE(0021, VORIMel3DBoxClippingPrivate, VOREMel3DClippingBase)
VOR_REGISTER_TIE(0022, VORIMelBreakoutClippingManager, VOREMel3DClippingBase)
VOR_REGISTER_TIE(0023, VORIMelBreakoutModificationSender, VOREMel3DClippingBase)

namespace {
const char* const kIsActiv = "IsActiv";
const char* const kIsBreakOut = "IsBreakOut";
const char* const kSag = "Sag3D";
const char* const kBoxActive = "IndexBoxActiv";
const char* const kBoxList = "BoxDescriptionList";
const char* const kVolumeList = "VolumeDescriptionList";
const char* const kSpaceObjectType = "SpaceObjectDescription";
const char* const kBreakoutType = "BreakOutDescription";
const char* const kBreakoutResult = "BreakoutVolumeResult";
const char* const kVolumeResultType = "VolumeResult";
constexpr double kDefaultSag = 0.1;

// All of these are negative, so FAILED() is true for them; a caller that wants to tell a refusal
// from an error must compare the value before it tests for failure.
constexpr HRESULT kNullItem = -10200;
constexpr HRESULT kLinkRefused = -10201;
constexpr HRESULT kLinkNotLoaded = -10202;
constexpr HRESULT kBadIndex = -10203;
constexpr HRESULT kInvalidBox = -10220;
constexpr HRESULT kBoxActivationRefused = -10221;

bool IsOfType(const VORBaseUnknown_var& iMember, const char* iType) {
  return std::strcmp(VORMel3DClippingFeatures::TypeOf(iMember), iType) == 0;
}
}  // namespace

VOREMel3DClippingBase::VOREMel3DClippingBase() : _observable(nullptr) {}
VOREMel3DClippingBase::~VOREMel3DClippingBase() = default;

// ---- Activation, clip in or out, sag -----------------------------------------------------------------------

bool VOREMel3DClippingBase::_ReadBoolean(const char* iName) {
  bool value = false;
  // A failed read gives false, which looks the same as a stored false. SetActivation therefore
  // reads the attribute itself, to be able to stop on an error.
  if (FAILED(VORMelAttrAccessToolbox::GetBoolean(this, iName, value))) {
    VOR_ASSERT_BOOL();
    return false;
  }
  return value;
}

bool VOREMel3DClippingBase::GetActivation() { return _ReadBoolean(kIsActiv); }
bool VOREMel3DClippingBase::GetClipINorOUT() { return _ReadBoolean(kIsBreakOut); }

bool VOREMel3DClippingBase::GetBoxActivation() {
  int value = 0;
  if (FAILED(VORMelAttrAccessToolbox::GetInteger(this, kBoxActive, value))) {
    VOR_ASSERT_BOOL();
    return false;
  }
  // Stored as an integer: any value but 0 counts as active, and SetBoxActivation writes 1 or 0.
  return value != 0;
}

double VOREMel3DClippingBase::GetSAG3D() {
  double value = kDefaultSag;
  if (FAILED(VORMelAttrAccessToolbox::GetDouble(this, kSag, value))) {
    VOR_ASSERT_BOOL();
    return kDefaultSag;
  }
  // -1.0 is the stored "unset"; any other value that no tessellation can use reads as the default as well.
  return std::isfinite(value) && value > 0.0 ? value : kDefaultSag;
}

// An active breakout blocks the switch in both directions with E_FAIL, and it is looked for before
// the present value is read. So E_FAIL comes back even when the requested state is already set.
HRESULT VOREMel3DClippingBase::SetActivation(bool iActive) {
  VORListValVORBaseUnknown_var breakouts;
  if (FAILED(GetBreakoutDescriptions(breakouts))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  for (int i = 1; i <= breakouts.Size(); ++i) {
    bool active = false;
    // An activation that cannot be read is not known to be off: nothing is switched.
    if (FAILED(_IsBreakoutActive(breakouts[i], active))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    if (active) return E_FAIL;
  }
  bool current = false;
  if (FAILED(VORMelAttrAccessToolbox::GetBoolean(this, kIsActiv, current))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // An unchanged value is neither written nor announced.
  if (current == iActive) return S_OK;
  if (FAILED(VORMelAttrAccessToolbox::SetBoolean(this, kIsActiv, iActive))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _FireNotice(Mel3DClippingActivationChanged);
  return S_OK;
}

// Writes and notifies even when the value stays the same, unlike SetActivation.
HRESULT VOREMel3DClippingBase::SetClipINorOUT(bool iClipIn) {
  if (FAILED(VORMelAttrAccessToolbox::SetBoolean(this, kIsBreakOut, iClipIn))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _FireNotice(Mel3DClippingClipINorOUTChanged);
  return S_OK;
}

HRESULT VOREMel3DClippingBase::SetSAG3D(double iSag) {
  // The same rule as in GetSAG3D, finite and above zero, so a sag accepted here is not replaced by
  // the default when it is read back.
  if (!std::isfinite(iSag) || !(iSag > 0.0)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (FAILED(VORMelAttrAccessToolbox::SetDouble(this, kSag, iSag))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The volumes are meshed again with the new sag; an isolated clipping keeps what it stored.
  if (IsIsolatedFromVolumeLink() == S_FALSE) RemoveAllVolumeResults();
  // Sent after the old volume results are gone, so an observer that reacts at once does not find
  // meshes made with the former sag.
  _FireNotice(Mel3DClippingSAG3DChanged);
  return S_OK;
}

// ---- Space-object links ------------------------------------------------------------------------------------

HRESULT VOREMel3DClippingBase::CheckSpaceObjectLinkBeforeStore(const VORBaseUnknown_var& iLink) {
  PLMIOmbVirtualObjectDescriptor_var descriptor(iLink);
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // A target that is no space clipping, or not a valid one, is an expected refusal with its own
  // code; a missing descriptor or context is an error. AddSpaceObjectLink depends on that
  // difference.
  VORIMel3DSpaceClipping_var spaceClipping(VORMel3DClippingToolbox::GetSpaceObjectClipping(descriptor));
  if (!spaceClipping) return kLinkRefused;
  if (!VORMel3DClippingToolbox::CheckSpaceObjectValidity(spaceClipping)) return kLinkRefused;
  VORBaseUnknown_var context;
  if (FAILED(GetClippingContext(context)) || !context) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return _CheckSpaceObjectInContext(descriptor, context);
}

HRESULT VOREMel3DClippingBase::CheckSpaceObjectLinkWhenStored(const VORBaseUnknown_var& iLink) {
  // A stored link has to meet the same conditions as a new one.
  return CheckSpaceObjectLinkBeforeStore(iLink);
}

HRESULT VOREMel3DClippingBase::_CheckSpaceObjectInContext(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor,
                                                          const VORBaseUnknown_var& iContext) {
  if (!iDescriptor || !iContext) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var component;
  if (FAILED(iDescriptor->GetPLMComponent(component))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // A component that is itself a reference ends the search; otherwise the way goes from the target
  // object to its shape, to the first instance of that shape, and to the reference that aggregates
  // it.
  VORIPLMNavReference_var reference(component);
  if (!reference) {
    // Not designated directly: the reference that aggregates the first instance of the object's shape.
    VORBaseUnknown_var target;
    iDescriptor->GetTargetObject(VORBaseUnknown::ClassId(), target);
    VORBaseUnknown_var shape;
    if (!target || FAILED(VORMelPLMComponentsToolbox::GetPLMRepresentation(target, shape)) || !shape) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    VORListPtrVORIPLMNavEntity instances;
    if (FAILED(VORMelPLMComponentsToolbox::GetSessionRepInstances(shape, instances)) || instances.Size() == 0) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    VORIPLMNavRepInstance_var first(instances[1]);
    VORBaseUnknown_var father;
    // If the first instance is not of the expected kind, father stays null and the test on the
    // reference below turns the object down.
    if (first) first->GetAggregatingObject(father);
    reference = father;
  }
  if (!reference) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIPLMComponent_var identified(reference);
  // A reference without a name raises the assertion but is still accepted.
  if (!identified || identified->GetPLMName().IsNull()) VOR_ASSERT_NULL_HANDLER();
  return S_OK;
}

HRESULT VOREMel3DClippingBase::AddSpaceObjectLink(const VORBaseUnknown_var& iLink, int& oIndex) {
  oIndex = 0;
  PLMIOmbVirtualObjectDescriptor_var descriptor(iLink);
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  HRESULT checked = CheckSpaceObjectLinkBeforeStore(iLink);
  // The refusal goes to the caller unchanged; the other failures are reduced to E_UNEXPECTED.
  if (checked == kLinkRefused) return checked;
  if (FAILED(checked)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The description is given this duplicate, so the caller's own descriptor is not the one handed
  // over for storage.
  PLMIOmbVirtualObjectDescriptor_var duplicate = VORMelContextualLinkServices::DuplicateVOD(descriptor);
  if (!duplicate) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var description;
  if (FAILED(VORMel3DClippingFeatures::Instantiate(this, kSpaceObjectType, description))) return E_UNEXPECTED;
  VORIMel3DClippingSpaceObjectDescription_var space(description);
  // A description that is not in the list, or holds no link, would shift every later index: it goes.
  if (!space || FAILED(VORMelAttrAccessToolbox::SetSpecObject(this, kVolumeList, description))) {
    VOR_ASSERT_BOOL();
    VORMel3DClippingFeatures::Discard(description);
    return E_UNEXPECTED;
  }
  if (FAILED(space->SetVolumeDescription(VORBaseUnknown_var(duplicate)))) {
    VOR_ASSERT_BOOL();
    VOR_ASSERT_BOOL();
    // The description is in the list by now, so it must leave the list before it is discarded, or
    // a member would remain that points to a discarded feature.
    _RemoveMember(description);
    VORMel3DClippingFeatures::Discard(description);
    return E_UNEXPECTED;
  }
  // The count can serve as the new index because the description was put in the list last; this
  // holds as long as SetSpecObject appends.
  oIndex = GetSpaceObjectLinkCount();
  _FireNotice(Mel3DClippingSpaceObjectLinkAdded, oIndex);
  return S_OK;
}

HRESULT VOREMel3DClippingBase::_VolumeMembers(VORListValVORBaseUnknown_var& oMembers) {
  oMembers.RemoveAll();
  VORISpecAttrAccess_var access(this);
  VORISpecAttrKey_var key;
  // Without the attribute access the key stays null, so the one test below covers both a missing
  // access and a missing key.
  if (access) key.Attach(access->GetAttrKey(kVolumeList));
  if (!key) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(access->ListSpecObjects(key, oMembers))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Filters the shared list and keeps its order, which defines the space object index. If the list
// holds a space object, a breakout and a second space object, the second one has index 2 although
// its list position is 3.
HRESULT VOREMel3DClippingBase::_SpaceObjects(std::vector<VORBaseUnknown_var>& oDescriptions) {
  oDescriptions.clear();
  VORListValVORBaseUnknown_var members;
  HRESULT read = _VolumeMembers(members);
  for (int i = 1; i <= members.Size(); ++i)
    if (IsOfType(members[i], kSpaceObjectType)) oDescriptions.push_back(members[i]);
  return read;
}

int VOREMel3DClippingBase::GetSpaceObjectLinkCount() {
  std::vector<VORBaseUnknown_var> descriptions;
  _SpaceObjects(descriptions);
  return static_cast<int>(descriptions.size());
}

HRESULT VOREMel3DClippingBase::GetSpaceObjectDescription(int iIndex, VORBaseUnknown_var& oDescription) {
  oDescription = nullptr;
  std::vector<VORBaseUnknown_var> descriptions;
  _SpaceObjects(descriptions);
  // Indices run from 1 to the count; 0 or count + 1 gives kBadIndex, which callers test for by
  // name.
  if (iIndex < 1 || iIndex > static_cast<int>(descriptions.size())) return kBadIndex;
  oDescription = descriptions[static_cast<std::size_t>(iIndex - 1)];
  if (!oDescription) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREMel3DClippingBase::GetSpaceObjectLink(int iIndex, VORBaseUnknown_var& oObject) {
  oObject = nullptr;
  VORBaseUnknown_var description;
  HRESULT found = GetSpaceObjectDescription(iIndex, description);
  if (found == kBadIndex) return kBadIndex;
  VORIMel3DClippingSpaceObjectDescription_var space(description);
  // Starts as a failure so that a missing description takes the same path through the link status
  // as a link that does not resolve.
  HRESULT resolved = E_UNEXPECTED;
  if (space)
    resolved = space->GetVolumeDescription(oObject);
  else
    VOR_ASSERT_NULL_HANDLER();
  // A link that resolves without an object is reported as kNullItem, apart from the links that
  // fail to resolve.
  if (SUCCEEDED(resolved)) return oObject ? S_OK : kNullItem;
  oObject = nullptr;
  // Preset to Error, so a status that is not filled in reads as refused and not as merely
  // unloaded.
  VOROmbLinkStatusServices::LinkResolutionStatus status = VOROmbLinkStatusServices::Error;
  VOROmbLinkStatusServices::GetLinkStatusFromRc(resolved, status);
  return status == VOROmbLinkStatusServices::NotLoaded ? kLinkNotLoaded : kLinkRefused;
}

HRESULT VOREMel3DClippingBase::GetSpaceObjectLinkStatus(int iIndex) {
  VORBaseUnknown_var object;
  HRESULT link = GetSpaceObjectLink(iIndex, object);
  // These four codes are all that GetSpaceObjectLink returns besides S_OK, so the check below runs
  // on a resolved object.
  if (link == kBadIndex || link == kLinkNotLoaded || link == kLinkRefused || link == kNullItem) return link;
  HRESULT checked = CheckSpaceObjectLinkWhenStored(object);
  return checked < 0 ? checked : S_OK;
}

HRESULT VOREMel3DClippingBase::_RemoveMember(const VORBaseUnknown_var& iMember) {
  VORISpecAttrAccess_var access(this);
  VORISpecAttrKey_var key;
  if (access) key.Attach(access->GetAttrKey(kVolumeList));
  if (!key) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Positions count from 1 and 0 means not found, which also serves for a null member.
  int position = iMember ? access->LocateSpecObject(key, iMember) : 0;
  // Not a member: nothing to take out.
  if (position == 0) return S_FALSE;
  // Takes the member out of the list without discarding the feature; callers that undo a creation
  // do that themselves afterwards.
  if (FAILED(access->RemoveAt(key, position))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREMel3DClippingBase::RemoveSpaceObjectLink(int iIndex) {
  VORBaseUnknown_var description;
  if (GetSpaceObjectDescription(iIndex, description) == kBadIndex) return kBadIndex;
  VORBaseUnknown_var object;
  GetSpaceObjectLink(iIndex, object);
  if (!object) return kNullItem;
  // Sent before the removal, while the index still leads to the link; after it the following space
  // objects move down by one.
  _FireNotice(Mel3DClippingSpaceObjectLinkRemoving, iIndex);
  return FAILED(_RemoveMember(description)) ? E_UNEXPECTED : S_OK;
}

HRESULT VOREMel3DClippingBase::RemoveAllSpaceObjectLink() {
  // Announced while the links can still be read, and therefore also when the removal then fails.
  _FireNotice(Mel3DClippingAllSpaceObjectLinksRemoving);
  VORListValVORBaseUnknown_var members;
  if (FAILED(_VolumeMembers(members))) return E_UNEXPECTED;
  VORISpecAttrAccess_var access(this);
  VORISpecAttrKey_var key;
  if (access) key.Attach(access->GetAttrKey(kVolumeList));
  if (!key) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // From the end, so that the positions still to visit do not move.
  for (int i = members.Size(); i >= 1; --i)
    if (IsOfType(members[i], kSpaceObjectType) && FAILED(access->RemoveAt(key, i))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
  return S_OK;
}

// ---- Box ---------------------------------------------------------------------------------------------------

HRESULT VOREMel3DClippingBase::SetBoxObject(const VORMathPoint& iP0, const VORMathPoint& iP1, const VORMathPoint& iP2,
                                            const VORMathPoint& iP3,
                                            VORIMel3DBoxClipping::VORMel3DBoxClippingType iType) {
  VORIMel3DBoxClipping_var hostBox(_host.Get());
  if (!hostBox) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // A refused box creates nothing.
  if (!VORMel3DClippingToolbox::CheckBoxObjectValidity(hostBox, iP0, iP1, iP2, iP3)) return kInvalidBox;
  int size = VORMelAttrAccessToolbox::GetListSize(this, kBoxList);
  VORBaseUnknown_var member;
  // A member that cannot be read counts as foreign: box stays null while size is above 0, which
  // ends in the error below and not in a second description.
  if (size > 0 && FAILED(VORMelAttrAccessToolbox::GetSpecObject(this, kBoxList, member, 1))) member = nullptr;
  VORIMel3DClippingBoxObjectDescription_var box(member);
  if (!box) {
    // Only an empty list takes a new description: a foreign member 1 is not covered over by a second box.
    if (size != 0) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    VORBaseUnknown_var created;
    if (FAILED(VORMel3DClippingFeatures::Instantiate(this, "BoxObjectDescription", created))) return E_UNEXPECTED;
    box = created;
    // The description must also be the single member afterwards, since the box is read at position
    // 1 everywhere else.
    if (!box || FAILED(VORMelAttrAccessToolbox::SetSpecObject(this, kBoxList, created)) ||
        VORMelAttrAccessToolbox::GetListSize(this, kBoxList) != 1) {
      VOR_ASSERT_BOOL();
      VORMel3DClippingFeatures::Discard(created);
      return E_UNEXPECTED;
    }
  }
  // The calls stop at the first failure. A description created just above stays in the list in
  // that case, and the next call finds it and fills it again.
  if (FAILED(box->SetBox(iP0, iP1, iP2, iP3)) || FAILED(box->SetClippingType(iType)) ||
      FAILED(box->SetIsBreakOut(true))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _FireNotice(Mel3DClippingBoxChanged);
  return S_OK;
}

HRESULT VOREMel3DClippingBase::SetBoxActivation(bool iActive) {
  VORIMel3DBoxClipping_var hostBox(_host.Get());
  if (!hostBox) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Just switching on is subject to the check, so an active box can be switched off even if it
  // would no longer be admitted. Any answer but S_OK refuses.
  if (iActive && VORMel3DClippingToolbox::CheckBoxActivation(hostBox) != S_OK) return kBoxActivationRefused;
  // Compares with the activation the host reports, not with the attribute read directly.
  if (iActive == hostBox->GetBoxActivation()) return S_OK;
  if (FAILED(VORMelAttrAccessToolbox::SetInteger(this, kBoxActive, iActive ? 1 : 0))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _FireNotice(Mel3DClippingBoxChanged);
  return S_OK;
}

HRESULT VOREMel3DClippingBase::GetBoxObjectDescription(VORBaseUnknown_var& oDescription) {
  oDescription = nullptr;
  // S_FALSE stands for "no box" and is no failure code, so a caller must compare with S_OK or test
  // the description.
  if (VORMelAttrAccessToolbox::GetListSize(this, kBoxList) < 1) return S_FALSE;
  if (FAILED(VORMelAttrAccessToolbox::GetSpecObject(this, kBoxList, oDescription, 1))) {
    VOR_ASSERT_BOOL();
    oDescription = nullptr;
  }
  return oDescription ? S_OK : S_FALSE;
}

// ---- Private operations ------------------------------------------------------------------------------------

HRESULT VOREMel3DClippingBase::SetVolumeResultErrorStatus(int iSpaceObjectIndex, int iVolumeResultIndex,
                                                          int iStatus) {
  VORBaseUnknown_var description;
  HRESULT found = GetSpaceObjectDescription(iSpaceObjectIndex, description);
  // Passes kBadIndex on as it is, so the caller can tell a wrong index from a missing result.
  if (FAILED(found)) return found;
  VORIMel3DClippingSpaceObjectDescription_var space(description);
  if (!space) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMel3DClippingVolumeResult_var result(space->GetVolumeResult(iVolumeResultIndex));
  if (!result) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  HRESULT written = _SetErrorTesselStatus(result, iStatus);
  // The notice goes out whatever the write returned; the caller learns the outcome from the
  // result.
  _FireNotice(Mel3DClippingVolumeResultErrorStatusChanged, iSpaceObjectIndex, iVolumeResultIndex, iStatus);
  return written;
}

HRESULT VOREMel3DClippingBase::GetClippingContext(VORBaseUnknown_var& oContext) {
  oContext = nullptr;
  VORIMel3DClippingPrivate_var hostPrivate(_host.Get());
  if (!hostPrivate) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The context is the host's to give: this extension asks the private interface of the host and
  // adds nothing of its own.
  return hostPrivate->GetClippingContext(oContext);
}

// Must be called before the box setters, CreateBreakout, the checks of space object links and
// anything that notifies. Without a host those calls fail, and a notice is dropped after an
// assertion.
HRESULT VOREMel3DClippingBase::SetMasterObj(const VORBaseUnknown_var& iHost) {
  if (!iHost) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  _host = iHost->GetImpl();
  return S_OK;
}

// Cuts the link inside each description but leaves the descriptions in the list, so count and
// indices stay the same. A description without the expected interface is passed over.
HRESULT VOREMel3DClippingBase::IsolateFromVolumeLink() {
  std::vector<VORBaseUnknown_var> descriptions;
  _SpaceObjects(descriptions);
  for (const VORBaseUnknown_var& description : descriptions) {
    VORIMel3DClippingSpaceObjectDescription_var space(description);
    if (space)
      space->UnsetVolumeDescription();
    else
      VOR_ASSERT_NULL_HANDLER();
  }
  return S_OK;
}

HRESULT VOREMel3DClippingBase::IsIsolatedFromVolumeLink() {
  std::vector<VORBaseUnknown_var> descriptions;
  _SpaceObjects(descriptions);
  for (const VORBaseUnknown_var& description : descriptions) {
    VORIMel3DClippingSpaceObjectDescription_var space(description);
    VORBaseUnknown_var object;
    // One link that still resolves to an object makes the clipping not isolated (S_FALSE). With no
    // space objects the loop finds none and the answer is S_OK, so SetSAG3D then removes nothing.
    if (space && space->GetVolumeDescription(object) == S_OK && object) return S_FALSE;
  }
  return S_OK;
}

// Works through the space objects alone; the volume result of a breakout is not touched.
HRESULT VOREMel3DClippingBase::RemoveAllVolumeResults() {
  std::vector<VORBaseUnknown_var> descriptions;
  _SpaceObjects(descriptions);
  for (const VORBaseUnknown_var& description : descriptions) {
    VORIMel3DClippingSpaceObjectDescription_var space(description);
    if (space) space->RemoveAllVolumeResults();
  }
  return S_OK;
}

HRESULT VOREMel3DClippingBase::Isolate(VORListValVORBaseUnknown_var* ioIsolated) {
  // Adds this clipping to the caller's list of isolated objects; the list is optional and may be
  // null.
  if (ioIsolated) ioIsolated->Append(VORBaseUnknown_var(GetImpl()));
  IsolateFromVolumeLink();
  return S_OK;
}

// ---- Observers ---------------------------------------------------------------------------------------------

HRESULT VOREMel3DClippingBase::AddObserver(const VORIMel3DClippingObserver_var& iObserver) {
  return _observable.AddListener(iObserver);
}

HRESULT VOREMel3DClippingBase::RemoveObserver(const VORIMel3DClippingObserver_var& iObserver) {
  return _observable.RemoveListener(iObserver);
}

void VOREMel3DClippingBase::_FireNotice(int iKind, int iFirst, int iSecond, int iThird) {
  VORBaseUnknown_var host = _host.Get();
  if (!host) {
    VOR_ASSERT_NULL_HANDLER();
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  // Names the host as the sender and not this extension. The notification lives on the stack, so
  // an observer must not keep its pointer after the call.
  VORMel3DClippingNotification notification(iKind, iFirst, iSecond, iThird, host->GetImpl());
  _observable.InvokeClients(&notification, 0);
}

// ---- Breakouts ---------------------------------------------------------------------------------------------

HRESULT VOREMel3DClippingBase::_IsBreakoutActive(const VORBaseUnknown_var& iBreakout, bool& oActive) {
  oActive = false;
  VORIMelBreakoutDescription_var breakout(iBreakout);
  if (!breakout) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The failure code is passed on, so SetActivation can tell an unreadable activation from one
  // that is off.
  return breakout->GetActive(oActive);
}

HRESULT VOREMel3DClippingBase::_SetErrorTesselStatus(const VORBaseUnknown_var& iResult, int iStatus) {
  VORIMel3DClippingVolumeResult_var result(iResult);
  if (!result) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return result->SetErrorTesselStatus(iStatus);
}

// Plane and polygon are set before the activation, so the breakout is completely defined when it
// is switched on. The first failure stops the sequence, and CreateBreakout then takes the whole
// breakout back.
HRESULT VOREMel3DClippingBase::_DefineBreakout(const VORIMelBreakoutDescription_var& iBreakout,
                                               const VORMathPlane& iPlane, const VORListPtrVORMathPoint2D& iPoints) {
  if (!iBreakout) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // An active 3D clipping leaves the new breakout inactive (S_FALSE): still a breakout.
  if (FAILED(iBreakout->SetPolygonDefPlane(iPlane)) || FAILED(iBreakout->SetPolygonDef(iPoints)) ||
      FAILED(iBreakout->SetActive(true)))
    return E_UNEXPECTED;
  return S_OK;
}

VORIMelBreakoutDescription_var VOREMel3DClippingBase::CreateBreakout(const VORMathPlane& iPlane,
                                                                     const VORListPtrVORMathPoint2D& iPoints) {
  VORIMel3DClipping_var hostClipping(_host.Get());
  if (!hostClipping) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  if (!VORMel3DClippingToolbox::CheckBreakoutValidity(hostClipping, iPlane, iPoints)) return nullptr;
  VORBaseUnknown_var created;
  if (FAILED(VORMel3DClippingFeatures::Instantiate(this, kBreakoutType, created))) return nullptr;
  if (FAILED(VORMelAttrAccessToolbox::SetSpecObject(this, kVolumeList, created))) {
    VOR_ASSERT_BOOL();
    VORMel3DClippingFeatures::Discard(created);
    return nullptr;
  }
  VORBaseUnknown_var result;
  VORIMelBreakoutDescription_var breakout(created);
  bool made = SUCCEEDED(VORMel3DClippingFeatures::Instantiate(this, kVolumeResultType, result));
  if (made && FAILED(VORMelAttrAccessToolbox::SetSpecObject(created, kBreakoutResult, result))) made = false;
  bool defining = made;
  if (made) made = SUCCEEDED(_DefineBreakout(breakout, iPlane, iPoints));
  if (!made) {
    // Half a breakout is no breakout: it leaves the list and the container.
    VOR_ASSERT_BOOL();
    _RemoveMember(created);
    VORMel3DClippingFeatures::Discard(created);
    if (result) VORMel3DClippingFeatures::Discard(result);
    // Its setters may have told the observers of it: they are told that it is gone.
    if (defining) _FireNotice(Mel3DClippingBreakoutsChanged);
    return nullptr;
  }
  _FireNotice(Mel3DClippingBreakoutsChanged);
  return breakout;
}

HRESULT VOREMel3DClippingBase::AddBreakout(const VORIMelBreakoutDescription_var& iBreakout) {
  if (!iBreakout) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecObject_var self(this);
  VORVar<VORIContainer> container;
  if (self) container.Attach(self->GetFeatContainer());
  VORBaseUnknown_var clone;
  if (!container || FAILED(VOROsmCloningService::SimpleClone(iBreakout, clone, container)) || !clone) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!VORIMelBreakoutDescription_var(clone) || FAILED(_GiveCopyItsResult(clone)) ||
      FAILED(VORMelAttrAccessToolbox::SetSpecObject(this, kVolumeList, clone))) {
    VOR_ASSERT_BOOL();
    // The copy's result goes with it: the copy alone aggregates it.
    VORMel3DClippingFeatures::Discard(clone);
    return E_UNEXPECTED;
  }
  _FireNotice(Mel3DClippingBreakoutsChanged);
  return S_OK;
}

HRESULT VOREMel3DClippingBase::_GiveCopyItsResult(const VORBaseUnknown_var& iCopy) {
  VORBaseUnknown_var result;
  if (FAILED(VORMelAttrAccessToolbox::GetSpecObject(iCopy, kBreakoutResult, result))) return E_UNEXPECTED;
  if (!result) {
    // Every breakout of a view holds the result its prism is computed into, as CreateBreakout makes it.
    if (FAILED(VORMel3DClippingFeatures::Instantiate(this, kVolumeResultType, result))) return E_UNEXPECTED;
    if (SUCCEEDED(VORMelAttrAccessToolbox::SetSpecObject(iCopy, kBreakoutResult, result))) return S_OK;
    VORMel3DClippingFeatures::Discard(result);
    return E_UNEXPECTED;
  }
  // The copied prism is the original's, placed for the original's view.
  VORIMel3DClippingVolumeResult_var volume(result);
  return volume && SUCCEEDED(volume->ResetResult()) ? S_OK : E_UNEXPECTED;
}

HRESULT VOREMel3DClippingBase::RemoveBreakout(const VORIMelBreakoutDescription_var& iBreakout) {
  if (!iBreakout) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORListValVORBaseUnknown_var members;
  // Makes an unreadable list an error; otherwise it could pass for the S_FALSE that means the
  // breakout is not a member.
  if (FAILED(_VolumeMembers(members))) return E_UNEXPECTED;
  // The list is searched for the implementation object, not for the interface pointer that the
  // caller holds.
  HRESULT removed = _RemoveMember(VORBaseUnknown_var(iBreakout->GetImpl()));
  // S_FALSE is returned as well, without a notice, since nothing changed.
  if (removed != S_OK) return removed;
  _FireNotice(Mel3DClippingBreakoutsChanged);
  return S_OK;
}

HRESULT VOREMel3DClippingBase::GetBreakoutDescriptions(VORListValVORBaseUnknown_var& oBreakouts) {
  oBreakouts.RemoveAll();
  if (!VORISpecObject_var(this)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORListValVORBaseUnknown_var members;
  // A list that cannot be read, or a member that cannot, leaves the breakouts unknown: the caller must not take
  // a partial list for all of them.
  if (FAILED(_VolumeMembers(members))) return E_UNEXPECTED;
  for (int i = 1; i <= members.Size(); ++i) {
    // One null member fails the whole call, as it might be a breakout; SetActivation could
    // otherwise miss an active one and switch.
    if (!members[i]) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    if (IsOfType(members[i], kBreakoutType)) oBreakouts.Append(members[i]);
  }
  return S_OK;
}

bool VOREMel3DClippingBase::IsBreakoutAllowed() {
  // A call that reaches this extension counts as a programming error: it raises the assertion and
  // is answered with no.
  VOR_ASSERTION("", "MUST NOT BE USED HERE");
  return false;
}

// Lets other objects send the notice that this class sends itself when a breakout is created,
// added or removed. The answer is S_OK even if the notice was dropped for want of a host.
HRESULT VOREMel3DClippingBase::FireBreakoutModifEvent() {
  _FireNotice(Mel3DClippingBreakoutsChanged);
  return S_OK;
}
