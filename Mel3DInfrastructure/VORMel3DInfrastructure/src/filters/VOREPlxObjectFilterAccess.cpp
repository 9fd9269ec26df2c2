#include "VOREPlxObjectFilterAccess.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORIContainer.h"
#include "VORIPlxFilterLinkInfo.h"
#include "VORIPlxFilterLinkSetInfo.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecObject.h"
#include "VOROmbCuteUniversalLink.h"
#include "VOROmbLinkStatusServices.h"
#include "VORMelProtectedServices.h"
#include "VOROsmSUHandler.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORSpecLinkServices.h"
#include "VORSysLog.h"

// "ObjectFilterPlx" is also the type that CreateObjectFilterRecord instantiates. Change both
// together, or new records will not be of the type this extension is declared for.
VOR_IMPLEMENT_CLASS(VOREPlxObjectFilterAccess, DataExtension, VORIPlxFilterableAccess, "ObjectFilterPlx")
VOR_REGISTER_BOA(0012, VORIPlxFilterableAccess, VOREPlxObjectFilterAccess)

namespace {
// Positions in this integer list count from 1: the flags of FilterTypes 0 to 3 sit at 1 to 4, then
// come triplets of entry type, mode and value from position 5. With two entries the list has 10
// integers, and the second entry starts at 8.
const char* const kValueList = "FilterValueList";
const char* const kMatrix = "ObjectMatrix";
// A new record's flags: FilterTypes 0 to 3 on (the fourth is stored inverted).
const int kNewFlags[4] = {1, 1, 1, -1};

// The flags missing below the position get their new-record values, so that what is written there lands where it
// is read.
void PadFlagsBelow(VORRawCollint& ioValues, int iPosition) {
  for (int p = ioValues.Size() + 1; p < iPosition && p <= 4; ++p) ioValues.Append(kNewFlags[p - 1]);
}

// The attribute access of a feature and the key of one of its attributes; false when either is missing.
bool KeyOf(VORBaseUnknown* iFeature, const char* iName, VORISpecAttrAccess_var& oAccess, VORISpecAttrKey_var& oKey) {
  // Filled before the name is looked up, so that after a false answer GetFlag and SetFlag can tell
  // a missing attribute access (null here) from a missing key.
  oAccess = iFeature;
  if (!oAccess || !iName) return false;
  oKey.Attach(oAccess->GetAttrKey(iName));
  return static_cast<bool>(oKey);
}

int Clamp(int iValue) { return iValue < 0 ? 0 : iValue > 255 ? 255 : iValue; }

// No case yields FilteredLinkResolved: a status without a case of its own reads as failed. Code
// that has obtained its link must therefore set the resolved status itself, as GetFilteredObject
// does.
int LinkStatusOf(VOROmbLinkStatusServices::LinkResolutionStatus iStatus) {
  switch (iStatus) {
    case VOROmbLinkStatusServices::NotLoaded:
    case VOROmbLinkStatusServices::NotSynchronized: return FilteredLinkNotLoaded;
    case VOROmbLinkStatusServices::Deleted:
    case VOROmbLinkStatusServices::NotFound: return FilteredLinkDeleted;
    default: return FilteredLinkFailed;
  }
}
}  // namespace

VOREPlxObjectFilterAccess::VOREPlxObjectFilterAccess() = default;
VOREPlxObjectFilterAccess::~VOREPlxObjectFilterAccess() = default;

// ---- Colour packing -------------------------------------------------------------------------------------------

int VOREPlxObjectFilterAccess::PackColor(int iRed, int iGreen, int iBlue) {
  // Packed unsigned so that a red above 127 never shifts into a sign bit; the stored bit pattern is the same.
  uint32_t packed = static_cast<uint32_t>(Clamp(iRed)) << 24 | static_cast<uint32_t>(Clamp(iGreen)) << 16 |
                    static_cast<uint32_t>(Clamp(iBlue)) << 8;
  // Red takes the top byte, green and blue the next two, and the lowest byte stays 0. For example
  // 200, 100, 50 packs to 0xC8643200, which as a signed int is -932957696; a negative stored
  // colour is normal.
  return static_cast<int>(packed);
}

// The inverse of PackColor for clamped channels. The shifts work on the unsigned value, so a
// negative input brings in no sign bits: 0xC8643200 gives back 200, 100, 50. The lowest byte is
// ignored.
void VOREPlxObjectFilterAccess::UnpackColor(int iValue, int& oRed, int& oGreen, int& oBlue) {
  uint32_t packed = static_cast<uint32_t>(iValue);
  oRed = static_cast<int>((packed >> 24) & 255u);
  oGreen = static_cast<int>((packed >> 16) & 255u);
  oBlue = static_cast<int>((packed >> 8) & 255u);
}

namespace {
// Puts a new record into the filter's list and gives it its link and its first flags; false at the first failure.
bool FillRecord(const VORBaseUnknown_var& iRecord, VORBaseUnknown* iFilter, VORBaseUnknown* iObject,
                const char* iListName, unsigned int iPosition) {
  VORISpecAttrAccess_var filterAttributes;
  VORISpecAttrKey_var listKey;
  if (!KeyOf(iFilter, iListName, filterAttributes, listKey)) {
    VOR_ASSERT_NULL_POINTER();
    return false;
  }
  int size = filterAttributes->GetListSize(listKey);
  HRESULT placed = S_OK;
  if (iPosition == static_cast<unsigned int>(-1) || static_cast<long long>(iPosition) > size)
    placed = filterAttributes->SetSpecObject(listKey, iRecord, size + 1);
  else
    placed = filterAttributes->InsertSpecObject(listKey, iRecord, static_cast<int>(iPosition));
  if (FAILED(placed)) {
    VOR_ASSERT_BOOL();
    return false;
  }

  VORISpecAttrAccess_var attributes(iRecord);
  if (!attributes) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  if (std::strcmp(iListName, "ObjectFilterList") == 0) {
    VORIPlxFilterLinkInfo_var linkInfo(iObject);
    if (linkInfo) {
      VORISpecAttrKey_var key;
      key.Attach(attributes->GetAttrKey("FilteredASMLink"));
      if (!key) {
        VOR_ASSERT_NULL_POINTER();
        return false;
      }
      VORBaseUnknown_var link = linkInfo->GetLinkInfo();
      PLMIOmbVirtualObjectDescriptor_var descriptor(link);
      if (!link || !descriptor) {
        VOR_ASSERT_NULL_HANDLER();
        return false;
      }
      VORBaseUnknown_var universal;
      VOROmbCuteUniversalLink::Create(descriptor, universal, nullptr, nullptr, nullptr);
      if (!universal || FAILED(attributes->SetLinkObject(key, universal))) {
        VOR_ASSERT_BOOL();
        return false;
      }
    } else {
      VORISpecAttrKey_var key;
      key.Attach(attributes->GetAttrKey("FilteredObject"));
      VORILinkableObject_var linkable(iObject);
      if (!key || !linkable || FAILED(attributes->SetExternalLink(key, linkable))) {
        VOR_ASSERT_BOOL();
        return false;
      }
    }
  } else if (std::strcmp(iListName, "SortedObjectFilterList") == 0) {
    VORISpecAttrKey_var key;
    key.Attach(attributes->GetAttrKey("FilteredPVSFilter"));
    VORILinkableObject_var linkable(iObject);
    if (!key || !linkable || FAILED(attributes->SetExternalLink(key, linkable))) {
      VOR_ASSERT_BOOL();
      return false;
    }
  } else {
    VOR_ASSERT_MESSAGE("Bad iAttrName");
    return false;
  }
  VORISpecAttrKey_var values;
  values.Attach(attributes->GetAttrKey(kValueList));
  if (!values) {
    VOR_ASSERT_NULL_POINTER();
    return false;
  }
  // The four flags are appended in one write.
  VORRawCollint flags;
  if (FAILED(attributes->GetIntegerList(values, flags))) {
    VOR_ASSERT_BOOL();
    return false;
  }
  for (int flag : kNewFlags) flags.Append(flag);
  if (FAILED(attributes->SetIntegerList(values, flags))) {
    VOR_ASSERT_BOOL();
    return false;
  }
  if (flags.Size() != 4) VOR_ASSERT_BOOL();
  return true;
}

}  // namespace

// ---- Creation -------------------------------------------------------------------------------------------------

VORBaseUnknown_var VOREPlxObjectFilterAccess::CreateObjectFilterRecord(VORBaseUnknown* iFilter,
                                                                      VORBaseUnknown* iObject,
                                                                      const char* iListName,
                                                                      unsigned int iPosition) {
  if (!iFilter || !iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORISpecObject_var filterFeature(iFilter);
  VORIPlxVisuFilterAccess_var filterAccess(iFilter);
  VORIContainer_var container;
  if (filterFeature) container.Attach(filterFeature->GetFeatContainer());
  VORIPlxVisuFilterable_var filterable(iObject);
  if (!filterFeature || !filterAccess || !container || !filterable) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  if (!iListName) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VOROsmSUHandler handler("ObjectFilterPlx", "", "DraftCatalog.feat");
  VORBaseUnknown_var record;
  handler.Instanciate(record, container, VORUnicodeString(""));
  if (!record) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // A record that cannot be made whole would be kept by nobody, or hold a broken link: it goes again.
  if (!FillRecord(record, iFilter, iObject, iListName, iPosition)) {
    VORMelProtectedServices::DeleteSpec(record);
    return nullptr;
  }
  return record;
}

// ---- Links ------------------------------------------------------------------------------------------------------

HRESULT VOREPlxObjectFilterAccess::GetFilteredLinkDescriptor(const char* iAttributeName,
                                                             VORBaseUnknown_var& oDescriptor, int& oStatus) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, iAttributeName, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Cleared before the lookup, so an early return from here on leaves no stale descriptor. Without
  // a link the answer is S_FALSE and oStatus is not touched; GetFilteredLinkTarget then reports
  // FilteredLinkNone.
  oDescriptor = nullptr;
  if (!access->HasLink(key)) return S_FALSE;
  VORBaseUnknown_var descriptor;
  HRESULT rc = VORSpecLinkServices::GetVODescriptor(this, iAttributeName, 1, descriptor, 1, nullptr, nullptr);
  VOROmbLinkStatusServices::LinkResolutionStatus resolution = VOROmbLinkStatusServices::Unknown;
  if (FAILED(VOROmbLinkStatusServices::GetLinkStatusFromRc(rc, resolution))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Set before the return codes are sorted out, so that a caller getting S_FALSE or E_FAIL still
  // learns whether the link was not loaded, deleted or failed.
  oStatus = LinkStatusOf(resolution);
  if (rc == S_FALSE) return S_FALSE;
  if (rc != S_OK) return E_FAIL;
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  oDescriptor = descriptor;
  return S_OK;
}

VORBaseUnknown_var VOREPlxObjectFilterAccess::GetFilteredLinkTarget(const char* iAttributeName, int& oStatus,
                                                                    bool iDescriptorMode) {
  oStatus = FilteredLinkInitial;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, iAttributeName, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  if (iDescriptorMode) {
    VORBaseUnknown_var descriptor;
    // Compared with S_OK rather than tested by SUCCEEDED, since S_FALSE means that there is no
    // descriptor to return.
    if (GetFilteredLinkDescriptor(iAttributeName, descriptor, oStatus) == S_OK) return descriptor;
    // A link object is no external link: reading it as one could only fail again.
    if (key->GetType() == tk_link) {
      // With a link present, the status found by the descriptor attempt is kept, as it says why
      // the link gave nothing.
      if (!access->HasLink(key)) oStatus = FilteredLinkNone;
      return nullptr;
    }
  }
  if (!access->HasLink(key)) {
    oStatus = FilteredLinkNone;
    return nullptr;
  }
  VORBaseUnknown_var target;
  HRESULT rc = access->GetExternalObject(key, 0, target);
  if (FAILED(rc)) {
    VOROmbLinkStatusServices::LinkResolutionStatus resolution = VOROmbLinkStatusServices::Unknown;
    if (FAILED(VOROmbLinkStatusServices::GetLinkStatusFromRc(rc, resolution))) {
      VOR_ASSERT_BOOL();
      return nullptr;
    }
    // Not loaded and deleted are expected states and are reported without an assertion. Unknown,
    // Error and a status without a case here assert as well as reporting a failed link.
    switch (resolution) {
      case VOROmbLinkStatusServices::NotLoaded:
      case VOROmbLinkStatusServices::NotSynchronized: oStatus = FilteredLinkNotLoaded; break;
      case VOROmbLinkStatusServices::Deleted:
      case VOROmbLinkStatusServices::NotFound: oStatus = FilteredLinkDeleted; break;
      case VOROmbLinkStatusServices::Unknown:
      case VOROmbLinkStatusServices::Error:
        oStatus = FilteredLinkFailed;
        VOR_ASSERT_MESSAGE("__GetExternalObject FAILED");
        break;
      default:
        oStatus = FilteredLinkFailed;
        VOR_ASSERT_MESSAGE("new OMB link status ?");
        break;
    }
    return nullptr;
  }
  VORILinkableObject_var linkable(target);
  if (!linkable) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // FAILED codes have already returned, so this catches success codes other than S_OK. They count
  // as unresolved, and the status stays FilteredLinkInitial.
  if (rc != S_OK) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  oStatus = FilteredLinkResolved;
  return VORBaseUnknown_var(linkable._raw());
}

HRESULT VOREPlxObjectFilterAccess::GetFilteredObject(VORBaseUnknown_var& oObject, int& oLinkStatus, int& oLinkKind) {
  // Once resolved, the object is served from the cache without touching the links. Unsuccessful
  // lookups are not cached, so the next call tries again, for instance after a document has been
  // loaded.
  if (_object) {
    oLinkStatus = _linkStatus;
    oLinkKind = _linkKind;
    oObject = _object;
    return S_OK;
  }
  _linkKind = FilteredFromNone;
  _linkStatus = FilteredLinkInitial;
  VORBaseUnknown_var target = GetFilteredLinkTarget("FilteredObject", _linkStatus, false);
  // Three attempts in a fixed order, where a target that is not filterable falls through to the
  // next. Each attempt resets _linkStatus, so after three misses it holds the status of the last
  // one.
  if (VORIPlxVisuFilterable_var filterable = target) {
    _object = filterable;
    _linkStatus = FilteredLinkResolved;
    _linkKind = FilteredFromObject;
  } else if (VORBaseUnknown_var link = GetFilteredLinkTarget("FilteredASMLink", _linkStatus, true)) {
    _linkKind = FilteredFromASMLink;
    _linkStatus = FilteredLinkResolved;
    // A descriptor is not itself a filterable object, so a new ASM link object is made to carry
    // it. _object is set after SetLinkInfo has succeeded, which keeps a half-initialised one out
    // of the cache.
    VORBaseUnknown_var asmLink = VORPlxFilterFactoryPrivateToolbox::CreateASMLink();
    VORIPlxFilterLinkSetInfo_var setInfo(asmLink);
    if (!setInfo) {
      VOR_ASSERT_NULL_HANDLER();
      return S_FALSE;
    }
    if (FAILED(setInfo->SetLinkInfo(link))) {
      VOR_ASSERT_BOOL();
      return S_FALSE;
    }
    _object = asmLink;
  } else if (VORIPlxVisuFilterable_var pvs = GetFilteredLinkTarget("FilteredPVSFilter", _linkStatus, false)) {
    _object = pvs;
    _linkKind = FilteredFromPVSFilter;
    _linkStatus = FilteredLinkResolved;
  }
  if (!_object) return S_FALSE;
  oLinkStatus = _linkStatus;
  oLinkKind = _linkKind;
  oObject = _object;
  return S_OK;
}

HRESULT VOREPlxObjectFilterAccess::ChangeComponentState(ComponentState iFromState, ComponentState iToState,
                                                        const VORSysChangeComponentStateContext* iContext) {
  // The ASM link object was created by GetFilteredObject and is held by this record, so the state
  // change is passed on to it. Objects reached through the other two links get no such call from
  // here.
  if (_object && _linkKind == FilteredFromASMLink) {
    VORBaseUnknown* implementation = _object->GetImpl();
    if (!implementation) {
      VOR_ASSERT_NULL_POINTER();
      return E_UNEXPECTED;
    }
    implementation->ChangeComponentState(iFromState, iToState, iContext);
  }
  HRESULT rc = VORIPlxFilterableAccess::ChangeComponentState(iFromState, iToState, iContext);
  // The cache is dropped after the calls above because the forwarding needs _object. Once active
  // again, the record resolves its link anew.
  if (iFromState == Active && iToState != Active) _object = nullptr;
  return rc;
}

// ---- Flags --------------------------------------------------------------------------------------------------------

HRESULT VOREPlxObjectFilterAccess::GetFlag(VORIPlxVisuFilterAccess::FilterType iType, bool& oFlag) {
  // On by default, so an output read after an error or from a short list shows the flag as on.
  oFlag = true;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kValueList, access, key)) {
    if (!access) VOR_ASSERT_NULL_HANDLER(); else VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (iType < 0 || iType > 4) {
    VOR_ASSERT_MESSAGE("Unknown type");
    return E_UNEXPECTED;
  }
  int position = static_cast<int>(iType) + 1;
  // A flag the list does not reach (an older or corrupt record) keeps its preset value.
  if (position > access->GetListSize(key)) return S_OK;
  int value = 0;
  if (FAILED(access->GetInteger(key, value, position))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // FilterFlag3 is inverted: -1 and 0 read as true and 1 as false, whereas for the other types a
  // nonzero value is true. SetFlag must mirror this, writing 0 for on and 1 for off.
  oFlag = iType == VORIPlxVisuFilterAccess::FilterFlag3 ? value < 1 : value != 0;
  return S_OK;
}

HRESULT VOREPlxObjectFilterAccess::SetFlag(VORIPlxVisuFilterAccess::FilterType iType, bool iFlag) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kValueList, access, key)) {
    if (!access) VOR_ASSERT_NULL_HANDLER(); else VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (iType < 0 || iType > 4) {
    VOR_ASSERT_MESSAGE("Unknown type");
    return E_UNEXPECTED;
  }
  const int position = static_cast<int>(iType) + 1;
  // The new list is made aside and stored in one write, so a failed write leaves the record as it was.
  VORRawCollint values;
  if (FAILED(access->GetIntegerList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  PadFlagsBelow(values, position);
  // The flag of FilterType 4 shares position 5 with the first value entry: it never overwrites an entry.
  if (position == 5 && values.Size() > 5) {
    VOR_ASSERT_BOOL();
    return E_FAIL;
  }
  int value = iFlag ? 1 : 0;
  if (iType == VORIPlxVisuFilterAccess::FilterFlag3) value = iFlag ? 0 : 1;
  if (position > values.Size())
    values.Append(value);
  else
    values.Set(position, value);
  if (FAILED(access->SetIntegerList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// ---- Value entries ----------------------------------------------------------------------------------------------

HRESULT VOREPlxObjectFilterAccess::GetFilterValue(int iEntryType, unsigned char& oMode, int& oValue) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kValueList, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  int size = access->GetListSize(key);
  // An empty list answers S_FALSE. A list that holds flags but not the wanted entry answers S_OK
  // with both outputs untouched, so callers preset them and recognise "not set" by the preset.
  if (size == 0) return S_FALSE;
  if (size < 6) return S_OK;
  // Only whole triplets are read: a list cut short never sends the reader past its end.
  for (int p = 5; p + 2 <= size; p += 3) {
    int type = 0;
    if (FAILED(access->GetInteger(key, type, p))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    if (type != iEntryType) continue;
    int mode = 0, value = 0;
    if (FAILED(access->GetInteger(key, mode, p + 1)) || FAILED(access->GetInteger(key, value, p + 2))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    // SetFilterValue takes the mode as an unsigned char, so the cast loses nothing for a mode
    // written there.
    oMode = static_cast<unsigned char>(mode);
    oValue = value;
    return S_OK;
  }
  return S_OK;
}

HRESULT VOREPlxObjectFilterAccess::SetFilterValue(int iEntryType, unsigned char iMode, int iValue) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kValueList, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The new list is made aside and stored in one write, so a failed write leaves the record as it was.
  VORRawCollint values;
  if (FAILED(access->GetIntegerList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  int found = 0;
  for (int p = 5; p + 2 <= values.Size() && !found; p += 3)
    if (values[p] == iEntryType) found = p;
  if (!found) {
    if (values.Size() == 0) VOR_ASSERT_MESSAGE("transparency info not found");
    // Flags first, so that the entry starts at position 5 whatever the list held.
    PadFlagsBelow(values, 5);
    // A dangling piece of a triplet (or the flag of FilterType 4) would shift every entry after it.
    while (values.Size() > 4 && (values.Size() - 4) % 3 != 0) values.RemovePosition(values.Size());
    found = values.Size() + 1;
    for (int i = 0; i < 3; ++i) values.Append(0);
  }
  values.Set(found, iEntryType);
  values.Set(found + 1, iMode);
  values.Set(found + 2, iValue);
  if (FAILED(access->SetIntegerList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREPlxObjectFilterAccess::SetColor(int iRed, int iGreen, int iBlue, unsigned char iMode) {
  // An existing colour entry is overwritten in place, so setting a colour repeatedly does not
  // lengthen the list.
  return SetFilterValue(FilterValueColor, iMode, PackColor(iRed, iGreen, iBlue));
}

HRESULT VOREPlxObjectFilterAccess::SetTransparency(int iValue, unsigned char iMode) {
  return SetFilterValue(FilterValueTransparency, iMode, iValue);
}

HRESULT VOREPlxObjectFilterAccess::GetColor(int& oRed, int& oGreen, int& oBlue, unsigned char& oMode) {
  // The channels stay at -1 when the value list is empty (S_FALSE) or cannot be read, which
  // separates those cases from the white of a missing entry.
  oRed = oGreen = oBlue = -1;
  int value = -1;
  HRESULT rc = GetFilterValue(FilterValueColor, oMode, value);
  if (rc == S_FALSE) return S_FALSE;
  if (FAILED(rc)) return rc;
  // No colour entry reads white: the preset -1 has every bit set.
  UnpackColor(value, oRed, oGreen, oBlue);
  return S_OK;
}

HRESULT VOREPlxObjectFilterAccess::GetTransparency(int& oValue, unsigned char& oMode) {
  // The -1 remains when no entry exists, even though the answer may be S_OK. A stored -1 looks the
  // same to the caller.
  oValue = -1;
  return GetFilterValue(FilterValueTransparency, oMode, oValue);
}

// ---- Matrix -------------------------------------------------------------------------------------------------------

HRESULT VOREPlxObjectFilterAccess::SetObjectMatrix(VOR4x4Matrix iMatrix) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kMatrix, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  double elements[16];
  iMatrix.GetMatrix(elements);
  // The sixteen values go in one write: a failed write leaves the stored matrix whole.
  VORRawColldouble values(16);
  for (double element : elements) values.Append(element);
  if (FAILED(access->SetDoubleList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREPlxObjectFilterAccess::GetObjectMatrix(VOR4x4Matrix& oMatrix) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kMatrix, access, key)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  int size = access->GetListSize(key);
  // No stored matrix is not an error: the caller's matrix is left as it was.
  if (size == 0) return S_OK;
  // A matrix cut short is corrupt: nothing past the list is read, and the caller's matrix stays as it was.
  if (size < 16) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  double elements[16];
  // The buffer starts with the elements of a default matrix, so it has defined contents before the
  // reads. Reading into it rather than into oMatrix means that a failure halfway does not leave
  // the caller a mix of old and new elements.
  VOR4x4Matrix().GetMatrix(elements);
  for (int i = 0; i < 16; ++i)
    if (FAILED(access->GetDouble(key, elements[i], i + 1))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
  // A value that is not a number is corrupt: the caller's matrix stays as it was.
  for (double element : elements)
    if (!std::isfinite(element)) {
      // isfinite refuses infinities as well as NaN. The check runs over the whole buffer before
      // SetElements, so one bad element rejects the matrix.
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
  oMatrix.SetElements(elements);
  return S_OK;
}
