/*
 * Implements a feature: one variant value per slot of its startup, a name, a father, and a record
 * of which features point at it. Public accessors go through _Checked, which turns a key into a
 * slot and refuses deleted features, foreign keys and injected faults, and then through ReadIndex
 * or WriteIndex, which settle positions. Each stored feature reference is mirrored in the target's
 * _pointedBy, and both sides must change together, because fathers, aggregation and deletion are
 * worked out from that record. Handles taken out of a slot go to a graveyard, released once the
 * feature is consistent again. Deletion runs as a loop over an explicit stack, sending a feature's
 * event before its aggregates go and emptying it after them.
 */
#include "VORSpecObjectImpl.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <variant>
#include <type_traits>
#include <unordered_set>

#include "LifeCycleObject.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VOREventSubscriber.h"
#include "VOROmbCuteUniversalLink.h"
#include "VORSpecAttrKeyImpl.h"
#include "VORSpecContainerImpl.h"
#include "VORSpecFaults.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORSpecObjectImpl, Implementation, VORISpecAttrAccess)

namespace {
// Atomic, so features made on several threads get distinct serials; ListPointingObjects sorts by
// them and _Describe prints them.
std::atomic<unsigned long long> g_nextSerial{1};

// The entry a read reaches, -1 outside.
int ReadIndex(bool iList, int iPosition, std::size_t iSize) {
  // List positions count from 1, and a single value answers to 0 and 1 alike. In a list of three,
  // position 3 gives entry 2, while 0 and 4 give -1; an empty single value gives -1 for every
  // position.
  if (iList) return iPosition >= 1 && static_cast<std::size_t>(iPosition) <= iSize ? iPosition - 1 : -1;
  return (iPosition == 0 || iPosition == 1) && iSize >= 1 ? 0 : -1;
}

// The entry a write replaces, iSize when it appends, -1 when refused.
int WriteIndex(bool iList, int iPosition, std::size_t iSize) {
  // A single value gives entry 0 even when empty; that equals the size, so the callers append the
  // first value and replace later ones. In a list of three, positions 0 and 4 both give 3 and
  // append, 2 gives entry 1, and 5 is refused, so a list gets no gaps.
  if (!iList) return iPosition == 0 || iPosition == 1 ? 0 : -1;
  if (iPosition == 0) return static_cast<int>(iSize);
  return iPosition >= 1 && static_cast<std::size_t>(iPosition) <= iSize + 1 ? iPosition - 1 : -1;
}

// Unsets a link value: the single value (position 0 or 1) or the list entry at the position (from 1).
template <class Entries>
HRESULT UnsetEntry(Entries& ioEntries, bool iList, int iPosition) {
  if (!iList) {
    // Unsetting a single value that is already empty succeeds, whereas a list position without an
    // entry, 0 included, fails.
    if (iPosition != 0 && iPosition != 1) return E_FAIL;
    ioEntries.clear();
    return S_OK;
  }
  int index = ReadIndex(true, iPosition, ioEntries.size());
  if (index < 0) return E_FAIL;
  ioEntries.erase(ioEntries.begin() + index);
  return S_OK;
}

// An unchecked cast, valid for handles from feature reference slots, where SetSpecObject and
// InsertSpecObject let in only what _From accepts. A link slot may hold objects of other classes
// and must not go through here.
VORSpecObjectImpl* Target(const VORBaseUnknown_var& iHandle) {
  return static_cast<VORSpecObjectImpl*>(iHandle._raw());
}

// True when iWanted is iStart or one of its fathers.
bool InFatherChain(const VORSpecObjectImpl* iStart, const VORSpecObjectImpl* iWanted) {
  const VORSpecObjectImpl* current = iStart;
  // The walk starts at iStart itself, so a feature is found in its own chain. The bound on the
  // steps ends the walk even if the fathers formed a loop.
  for (int steps = 0; current && steps < 100000; ++steps) {
    if (current == iWanted) return true;
    current = VORSpecObjectImpl::_From(current->_Father());
  }
  return false;
}
}  // namespace

VORSpecObjectImpl::VORSpecObjectImpl(VORSpecStartupType* iStartup, const VORUnicodeString& iName)
    : _objectFacet(this),
      _eventsFacet(this),
      _linkableFacet(this),
      _startup(iStartup),
      _keys(iStartup->Keys()),
      _name(iName),
      _serial(g_nextSerial++) {
  _VORSetLateType(iStartup->LateType());
  // One value per slot, in slot order: the slot number indexes both _values and the startup's
  // definitions throughout, so _values keeps this size for the feature's life.
  _values.reserve(static_cast<std::size_t>(iStartup->SlotCount()));
  for (int slot = 0; slot < iStartup->SlotCount(); ++slot) _values.push_back(iStartup->SlotAt(slot).defaultValue);
}

VORSpecObjectImpl::~VORSpecObjectImpl() {
  // A deleted feature has nothing left; this only matters for one that never made it into a container.
  VORSpecHandles graveyard;
  // Targets know their holders by address. Emptying the slots takes this feature out of their
  // _pointedBy, which would otherwise keep the address of a destroyed feature.
  for (int slot = 0; slot < static_cast<int>(_values.size()); ++slot) _ClearSlot(slot, false, graveyard);
  graveyard.clear();
  VORSpecFaults::_Forget(this);
}

HRESULT VORSpecObjectImpl::QueryInterface(const IID& iIID, void** oPPV) {
  if (!oPPV) return E_INVALIDARG;
  *oPPV = nullptr;
  VORBaseUnknown* facet = nullptr;
  if (iIID == VORISpecObject::ClassId())
    facet = &_objectFacet;
  else if (iIID == VORISpecEvents::ClassId())
    facet = &_eventsFacet;
  else if (iIID == VORILinkableObject::ClassId())
    facet = &_linkableFacet;
  if (facet) {
    facet->AddRef();
    *oPPV = facet;
    return S_OK;
  }
  // A feature on its way out takes no new extension: nothing would destroy it.
  if (_VORRefCount() == 0) {
    if (iIID != IID_VORBaseUnknown && iIID != VORISpecAttrAccess::ClassId()) return E_NOINTERFACE;
    *oPPV = static_cast<VORBaseUnknown*>(this);
    return S_OK;
  }
  return VORISpecAttrAccess::QueryInterface(iIID, oPPV);
}

// Goes through GetImpl, so a facet leads to its feature. The class must match exactly: an object
// of a derived class gives null, as does null itself.
VORSpecObjectImpl* VORSpecObjectImpl::_From(const VORBaseUnknown* iObject) {
  if (!iObject) return nullptr;
  VORBaseUnknown* implementation = iObject->GetImpl();
  if (!implementation || implementation->GetMetaObject() != MetaObject()) return nullptr;
  return static_cast<VORSpecObjectImpl*>(implementation);
}

// ---- Name and father ---------------------------------------------------------------------------------------

HRESULT VORSpecObjectImpl::_SetName(const VORUnicodeString& iName) {
  if (_deleted) return E_FAIL;
  _name = iName;
  return S_OK;
}

VORBaseUnknown_var VORSpecObjectImpl::_Father() const {
  VORBaseUnknown_var father = _father.Get();
  // An object that answers IsNull counts as no father, so callers have one case to test.
  if (father && father->IsNull()) return VORBaseUnknown_var();
  return father;
}

HRESULT VORSpecObjectImpl::_SetFather(VORBaseUnknown* iFather) {
  if (_deleted) return E_FAIL;
  if (!iFather) {
    _father = static_cast<const VORBaseUnknown*>(nullptr);
    return S_OK;
  }
  VORSpecObjectImpl* father = _From(iFather);
  // Refuses a father that already descends from this feature. If A is the father of B, giving A
  // the father B walks from B to A, finds A and fails; a feature as its own father fails at the
  // first step.
  if (!father || father->_deleted || InFatherChain(father, this)) return E_FAIL;
  _father = static_cast<const VORBaseUnknown*>(father);
  return S_OK;
}

// ---- Keys and checks ---------------------------------------------------------------------------------------

int VORSpecObjectImpl::_SlotOf(VORISpecAttrKey* iKey) const {
  if (!iKey) return -1;
  // The usual case costs a comparison: a key of this startup, or of a supertype, whose layout this one begins with.
  if (VORSpecAttrKeyImpl* key = VORSpecAttrKeyImpl::_From(iKey))
    if (key->_Startup() == _startup || _startup->Derives(key->_Startup())) return key->_Slot();
  // A key of another type reaches an attribute of the same name, type and kind.
  int slot = _startup->SlotOf(iKey->GetName());
  if (slot < 0) return -1;
  const VORSpecStartupType::Slot& definition = _startup->SlotAt(slot);
  // The name alone is not enough: callers go on to std::get the variant alternative of the key's
  // type, which throws on a mismatch, and they read positions by list or single rules. IsList
  // answers an int, hence the comparison with 0 before it meets a bool.
  return definition.type == iKey->GetType() && definition.list == (iKey->IsList() != 0) ? slot : -1;
}

// Answers the slot, or -1 when refused; tk_unknown accepts every type. Faults are asked for last,
// so a wrong key uses up no countdown, but a bad position, found later by the caller, does. Query
// access takes no fault at all, which keeps HasLink, GetListSize and the like out of a test's
// counts.
int VORSpecObjectImpl::_Checked(VORISpecAttrKey* iKey, VORSpecAttrType iType, Access iAccess) const {
  if (_deleted) return -1;
  int slot = _SlotOf(iKey);
  if (slot < 0) return -1;
  const VORSpecStartupType::Slot& definition = _startup->SlotAt(slot);
  if (iType != tk_unknown && definition.type != iType) return -1;
  if (iAccess == Access::Read && VORSpecFaults::_TakeRead(this, definition.name.c_str())) return -1;
  if (iAccess == Access::Write && VORSpecFaults::_TakeWrite(this, definition.name.c_str())) return -1;
  return slot;
}

VORISpecAttrKey* VORSpecObjectImpl::GetAttrKey(const char* iName) {
  if (_deleted) return nullptr;
  int slot = _startup->SlotOf(iName);
  if (slot < 0) return nullptr;
  // The key table comes from the startup, and a key is made the first time its slot is asked for.
  // The cell keeps it for later calls, and the AddRef below gives the caller a reference of its
  // own to release.
  VORBaseUnknown_var& cell = (*_keys)[static_cast<std::size_t>(slot)];
  if (!cell) {
    VORSpecAttrKeyImpl* key = new (std::nothrow) VORSpecAttrKeyImpl(_startup, slot);
    if (!key) return nullptr;
    cell.Attach(key);
  }
  VORSpecAttrKeyImpl* key = static_cast<VORSpecAttrKeyImpl*>(cell._raw());
  key->AddRef();
  return key;
}

int VORSpecObjectImpl::HasAttribute(VORISpecAttrKey* iKey) { return !_deleted && _SlotOf(iKey) >= 0 ? 1 : 0; }

int VORSpecObjectImpl::TestAttributeValue(VORISpecAttrKey* iKey, int iPosition) {
  int slot = _Checked(iKey, tk_unknown, Access::Query);
  if (slot < 0) return 0;
  std::size_t size = VORSpecValueSize(_values[static_cast<std::size_t>(slot)]);
  // Position 0 of a list asks whether it has any entry, where ReadIndex would refuse it. With two
  // entries, 0 and 2 answer 1, and 3 answers 0.
  if (_IsList(slot) && iPosition == 0) return size > 0 ? 1 : 0;
  return ReadIndex(_IsList(slot), iPosition, size) >= 0 ? 1 : 0;
}

int VORSpecObjectImpl::GetListSize(VORISpecAttrKey* iKey) {
  int slot = _Checked(iKey, tk_unknown, Access::Query);
  // A refused key and an empty value both give 0; HasAttribute tells them apart.
  return slot < 0 ? 0 : static_cast<int>(VORSpecValueSize(_values[static_cast<std::size_t>(slot)]));
}

// ---- Emptying ----------------------------------------------------------------------------------------------

void VORSpecObjectImpl::_ClearSlot(int iSlot, bool iToDefault, VORSpecHandles& ioGraveyard) {
  const VORSpecStartupType::Slot& definition = _startup->SlotAt(iSlot);
  VORSpecAttrValue& value = _values[static_cast<std::size_t>(iSlot)];
  if (definition.type == tk_specobject || definition.type == tk_link) {
    VORSpecHandles taken;
    // The slot is emptied before any target is told, and the handles move to the caller's
    // graveyard instead of being released here: a last release destroys a feature, which must not
    // happen while this slot is half changed.
    taken.swap(std::get<VORSpecHandles>(value));
    for (VORBaseUnknown_var& handle : taken) {
      if (definition.type == tk_specobject) Target(handle)->_RemoveBackReference(this, iSlot);
      ioGraveyard.push_back(std::move(handle));
    }
  }
  value = iToDefault ? definition.defaultValue : VORSpecEmptyValue(definition.type);
}

HRESULT VORSpecObjectImpl::Unset(VORISpecAttrKey* iKey) {
  int slot = _Checked(iKey, tk_unknown, Access::Write);
  if (slot < 0) return E_FAIL;
  VORSpecHandles graveyard;
  // Restores the default for single values and lists alike, where RemoveAll takes lists only and
  // leaves them empty.
  _ClearSlot(slot, true, graveyard);
  // The graveyard still holds the removed features here, so their pointers stay valid while those
  // no longer aggregated anywhere are deleted. The remaining handles go when the method returns.
  _DeleteReleased(slot, graveyard);
  return S_OK;
}

HRESULT VORSpecObjectImpl::RemoveAll(VORISpecAttrKey* iKey) {
  int slot = _Checked(iKey, tk_unknown, Access::Write);
  if (slot < 0 || !_IsList(slot)) return E_FAIL;
  VORSpecHandles graveyard;
  _ClearSlot(slot, false, graveyard);
  _DeleteReleased(slot, graveyard);
  return S_OK;
}

HRESULT VORSpecObjectImpl::RemoveAt(VORISpecAttrKey* iKey, int iPosition) {
  int slot = _Checked(iKey, tk_unknown, Access::Write);
  if (slot < 0 || !_IsList(slot)) return E_FAIL;
  VORSpecAttrValue& value = _values[static_cast<std::size_t>(slot)];
  int index = ReadIndex(true, iPosition, VORSpecValueSize(value));
  if (index < 0) return E_FAIL;
  VORSpecHandles graveyard;
  bool reference = _startup->SlotAt(slot).type == tk_specobject;
  // One body serves every kind of list. Handles need more than the erase: a feature must forget
  // this holder once for the entry removed, and the handle outlives the erase so that
  // _DeleteReleased can still look at the feature. Link objects keep no back-references, hence the
  // test on reference.
  std::visit(
      [&](auto& iEntries) {
        auto entry = iEntries.begin() + index;
        if constexpr (std::is_same_v<std::decay_t<decltype(iEntries)>, VORSpecHandles>) {
          if (reference) Target(*entry)->_RemoveBackReference(this, slot);
          graveyard.push_back(std::move(*entry));
        }
        iEntries.erase(entry);
      },
      value);
  _DeleteReleased(slot, graveyard);
  return S_OK;
}

// ---- Plain values ------------------------------------------------------------------------------------------

template <class Entries, class Out>
HRESULT VORSpecObjectImpl::_GetPlain(VORISpecAttrKey* iKey, VORSpecAttrType iType, Out& oValue, int iPosition) {
  int slot = _Checked(iKey, iType, Access::Read);
  if (slot < 0) return E_FAIL;
  // The std::get cannot throw, because _Checked has compared the slot's type with iType; each
  // caller must therefore pair Entries with the matching type.
  const Entries& entries = std::get<Entries>(_values[static_cast<std::size_t>(slot)]);
  int index = ReadIndex(_IsList(slot), iPosition, entries.size());
  // An empty single value fails here, while the handle and external readers answer S_FALSE for it.
  // The output keeps its former content on failure.
  if (index < 0) return E_FAIL;
  // Turns the stored form into the caller's: a char into a bool, a std::string into a
  // VORUnicodeString.
  oValue = Out(entries[static_cast<std::size_t>(index)]);
  return S_OK;
}

template <class Entries, class In>
HRESULT VORSpecObjectImpl::_SetPlain(VORISpecAttrKey* iKey, VORSpecAttrType iType, const In& iValue,
                                     int iPosition) {
  int slot = _Checked(iKey, iType, Access::Write);
  if (slot < 0) return E_FAIL;
  Entries& entries = std::get<Entries>(_values[static_cast<std::size_t>(slot)]);
  int index = WriteIndex(_IsList(slot), iPosition, entries.size());
  if (index < 0) return E_FAIL;
  typename Entries::value_type value(iValue);
  // An index equal to the size means append. This covers the first write of a single value as well
  // as positions 0 and size + 1 of a list.
  if (static_cast<std::size_t>(index) == entries.size())
    entries.push_back(std::move(value));
  else
    entries[static_cast<std::size_t>(index)] = std::move(value);
  return S_OK;
}

HRESULT VORSpecObjectImpl::GetInteger(VORISpecAttrKey* iKey, int& oValue, int iPosition) {
  return _GetPlain<VORSpecIntegers>(iKey, tk_integer, oValue, iPosition);
}
HRESULT VORSpecObjectImpl::SetInteger(VORISpecAttrKey* iKey, int iValue, int iPosition) {
  return _SetPlain<VORSpecIntegers>(iKey, tk_integer, iValue, iPosition);
}
HRESULT VORSpecObjectImpl::GetDouble(VORISpecAttrKey* iKey, double& oValue, int iPosition) {
  return _GetPlain<VORSpecDoubles>(iKey, tk_double, oValue, iPosition);
}
HRESULT VORSpecObjectImpl::SetDouble(VORISpecAttrKey* iKey, double iValue, int iPosition) {
  return _SetPlain<VORSpecDoubles>(iKey, tk_double, iValue, iPosition);
}
HRESULT VORSpecObjectImpl::GetBoolean(VORISpecAttrKey* iKey, bool& oValue, int iPosition) {
  return _GetPlain<VORSpecBooleans>(iKey, tk_boolean, oValue, iPosition);
}
HRESULT VORSpecObjectImpl::SetBoolean(VORISpecAttrKey* iKey, bool iValue, int iPosition) {
  // Booleans are stored as char, 1 or 0, and _GetPlain converts them back.
  return _SetPlain<VORSpecBooleans>(iKey, tk_boolean, static_cast<char>(iValue ? 1 : 0), iPosition);
}
HRESULT VORSpecObjectImpl::GetString(VORISpecAttrKey* iKey, VORUnicodeString& oValue, int iPosition) {
  return _GetPlain<VORSpecStrings>(iKey, tk_string, oValue, iPosition);
}
HRESULT VORSpecObjectImpl::SetString(VORISpecAttrKey* iKey, const VORUnicodeString& iValue, int iPosition) {
  return _SetPlain<VORSpecStrings>(iKey, tk_string, iValue.Std(), iPosition);
}

HRESULT VORSpecObjectImpl::GetIntegerList(VORISpecAttrKey* iKey, VORRawCollint& oValues) {
  int slot = _Checked(iKey, tk_integer, Access::Read);
  if (slot < 0) return E_FAIL;
  // Cleared once the key is accepted, so a refused read leaves the caller's list as it was. A
  // single value is read too, as a list of its entries, though SetIntegerList refuses one. The
  // whole list takes one read from the faults, whatever its length.
  oValues.RemoveAll();
  for (int value : std::get<VORSpecIntegers>(_values[static_cast<std::size_t>(slot)])) oValues.Append(value);
  return S_OK;
}

HRESULT VORSpecObjectImpl::SetIntegerList(VORISpecAttrKey* iKey, const VORRawCollint& iValues) {
  int slot = _Checked(iKey, tk_integer, Access::Write);
  if (slot < 0 || !_IsList(slot)) return E_FAIL;
  // Replaces the whole content as one write for the fault counts; an empty input leaves an empty
  // list, not the default.
  std::get<VORSpecIntegers>(_values[static_cast<std::size_t>(slot)]).assign(iValues.Data(),
                                                                            iValues.Data() + iValues.Size());
  return S_OK;
}

HRESULT VORSpecObjectImpl::GetDoubleList(VORISpecAttrKey* iKey, VORRawColldouble& oValues) {
  int slot = _Checked(iKey, tk_double, Access::Read);
  if (slot < 0) return E_FAIL;
  oValues.RemoveAll();
  for (double value : std::get<VORSpecDoubles>(_values[static_cast<std::size_t>(slot)])) oValues.Append(value);
  return S_OK;
}

HRESULT VORSpecObjectImpl::SetDoubleList(VORISpecAttrKey* iKey, const VORRawColldouble& iValues) {
  int slot = _Checked(iKey, tk_double, Access::Write);
  if (slot < 0 || !_IsList(slot)) return E_FAIL;
  std::get<VORSpecDoubles>(_values[static_cast<std::size_t>(slot)]).assign(iValues.Data(),
                                                                           iValues.Data() + iValues.Size());
  return S_OK;
}

// ---- Feature references and link objects -------------------------------------------------------------------

HRESULT VORSpecObjectImpl::_GetHandle(VORISpecAttrKey* iKey, VORSpecAttrType iType, VORBaseUnknown_var& oObject,
                                      int iPosition) {
  int slot = _Checked(iKey, iType, Access::Read);
  if (slot < 0) return E_FAIL;
  const VORSpecHandles& entries = std::get<VORSpecHandles>(_values[static_cast<std::size_t>(slot)]);
  // An empty single value is not an error: it gives null with S_FALSE, which SUCCEEDED accepts, so
  // callers must test the object too. Other positions of a single value, and list positions
  // without an entry, give E_FAIL.
  if (!_IsList(slot) && entries.empty() && (iPosition == 0 || iPosition == 1)) {
    oObject = nullptr;
    return S_FALSE;
  }
  int index = ReadIndex(_IsList(slot), iPosition, entries.size());
  if (index < 0) return E_FAIL;
  oObject = entries[static_cast<std::size_t>(index)];
  return S_OK;
}

HRESULT VORSpecObjectImpl::_StoreSpec(int iSlot, std::size_t iIndex, bool iInsert, VORSpecObjectImpl* iTarget,
                                      VORSpecHandles& ioGraveyard) {
  VORSpecHandles& entries = std::get<VORSpecHandles>(_values[static_cast<std::size_t>(iSlot)]);
  VORBaseUnknown_var handle(static_cast<VORBaseUnknown*>(iTarget));
  // The new reference is counted before the old one goes, so that a feature put back in place keeps its father.
  iTarget->_AddBackReference(this, iSlot);
  if (iInsert) {
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(iIndex), std::move(handle));
  } else if (iIndex == entries.size()) {
    entries.push_back(std::move(handle));
  } else {
    // Read before the move, which takes the pointer out of the entry. To turn [A, B] into [B, A],
    // a writer holding both puts B at 1: A loses its entry, but the writer's reference exceeds the
    // known ones and A is kept. Putting A at 2 then drops one of B's two entries, and B stays
    // aggregated through position 1.
    VORSpecObjectImpl* old = Target(entries[iIndex]);
    ioGraveyard.push_back(std::move(entries[iIndex]));
    entries[iIndex] = std::move(handle);
    old->_RemoveBackReference(this, iSlot);
    // A list is rewritten in place position by position (a new order of its entries): the replaced feature, while
    // its writer still holds it, is on its way to another position, and stays. The graveyard holds one more.
    if (_startup->SlotAt(iSlot).aggregate && !old->_IsHeldBeyond(1)) _DeleteReleased(iSlot, {ioGraveyard.back()});
  }
  return S_OK;
}

HRESULT VORSpecObjectImpl::GetSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown_var& oFeature, int iPosition) {
  return _GetHandle(iKey, tk_specobject, oFeature, iPosition);
}

HRESULT VORSpecObjectImpl::SetSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown* iFeature, int iPosition) {
  int slot = _Checked(iKey, tk_specobject, Access::Write);
  if (slot < 0) return E_FAIL;
  VORSpecObjectImpl* target = _From(iFeature);
  // A deleted feature has already dropped its holders in _FinishDelete; a reference stored now
  // would not be cleared by that step again.
  if (!target || target->_deleted) return E_FAIL;
  const VORSpecHandles& entries = std::get<VORSpecHandles>(_values[static_cast<std::size_t>(slot)]);
  int index = WriteIndex(_IsList(slot), iPosition, entries.size());
  if (index < 0) return E_FAIL;
  // Holds a replaced feature until the method returns, when the slot and both back-references are
  // settled.
  VORSpecHandles graveyard;
  return _StoreSpec(slot, static_cast<std::size_t>(index), false, target, graveyard);
}

HRESULT VORSpecObjectImpl::InsertSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown* iFeature, int iPosition) {
  int slot = _Checked(iKey, tk_specobject, Access::Write);
  if (slot < 0 || !_IsList(slot)) return E_FAIL;
  VORSpecObjectImpl* target = _From(iFeature);
  if (!target || target->_deleted) return E_FAIL;
  std::size_t size = std::get<VORSpecHandles>(_values[static_cast<std::size_t>(slot)]).size();
  // Positions without an entry append instead of failing. In a list of three, position 2 gives
  // index 1 and shifts the rest, while 0, 4 and 9 give index 3; SetSpecObject would refuse 9.
  std::size_t index =
      iPosition >= 1 && static_cast<std::size_t>(iPosition) <= size ? static_cast<std::size_t>(iPosition - 1) : size;
  VORSpecHandles graveyard;
  return _StoreSpec(slot, index, true, target, graveyard);
}

int VORSpecObjectImpl::LocateSpecObject(VORISpecAttrKey* iKey, VORBaseUnknown* iFeature, int iFrom) {
  int slot = _Checked(iKey, tk_specobject, Access::Query);
  VORSpecObjectImpl* target = _From(iFeature);
  if (slot < 0 || !target) return 0;
  const VORSpecHandles& entries = std::get<VORSpecHandles>(_values[static_cast<std::size_t>(slot)]);
  // Both iFrom and the answer count from 1, and an iFrom below 1 starts at the first entry. In [A,
  // B, A], looking for A from 2 answers 3; passing the answer plus 1 finds the next one, and 0
  // means none is left.
  for (std::size_t i = static_cast<std::size_t>(std::max(iFrom, 1) - 1); i < entries.size(); ++i)
    if (Target(entries[i]) == target) return static_cast<int>(i + 1);
  return 0;
}

HRESULT VORSpecObjectImpl::ListSpecObjects(VORISpecAttrKey* iKey, VORListValVORBaseUnknown_var& oFeatures) {
  int slot = _Checked(iKey, tk_specobject, Access::Read);
  if (slot < 0) return E_FAIL;
  oFeatures.RemoveAll();
  for (const VORBaseUnknown_var& entry : std::get<VORSpecHandles>(_values[static_cast<std::size_t>(slot)]))
    oFeatures.Append(entry);
  return S_OK;
}

HRESULT VORSpecObjectImpl::SetLinkObject(VORISpecAttrKey* iKey, VORBaseUnknown* iLink, int iPosition) {
  int slot = _Checked(iKey, tk_link, Access::Write);
  if (slot < 0 || !iLink) return E_FAIL;
  // Link objects get no back-reference, father or deletion with their holder: the slot just keeps
  // a reference on them.
  VORSpecHandles& entries = std::get<VORSpecHandles>(_values[static_cast<std::size_t>(slot)]);
  int index = WriteIndex(_IsList(slot), iPosition, entries.size());
  if (index < 0) return E_FAIL;
  VORBaseUnknown_var handle(iLink);
  if (static_cast<std::size_t>(index) == entries.size()) {
    entries.push_back(std::move(handle));
  } else {
    // The old link is released once the slot holds the new one.
    std::swap(entries[static_cast<std::size_t>(index)], handle);
  }
  return S_OK;
}

HRESULT VORSpecObjectImpl::GetLinkObject(VORISpecAttrKey* iKey, VORBaseUnknown_var& oLink, int iPosition) {
  return _GetHandle(iKey, tk_link, oLink, iPosition);
}

// ---- External links ----------------------------------------------------------------------------------------

HRESULT VORSpecObjectImpl::SetExternalLink(VORISpecAttrKey* iKey, VORBaseUnknown* iTarget, int iPosition) {
  // A link attribute holds universal links: they are stored as link objects and resolved through their descriptor.
  if (iKey && iKey->GetType() == tk_link) {
    // Checked here because SetLinkObject takes any object, while _GetLinkTarget can resolve this
    // class alone.
    if (!iTarget || !dynamic_cast<VOROmbCuteUniversalLink*>(iTarget->GetImpl())) return E_FAIL;
    return SetLinkObject(iKey, iTarget, iPosition);
  }
  int slot = _Checked(iKey, tk_external, Access::Write);
  if (slot < 0 || !iTarget || iTarget->IsNull()) return E_FAIL;
  // Asked for only to make sure that the target can be linked to; the facet itself is not stored.
  VORILinkableObject_var linkable(iTarget);
  if (!linkable) return E_FAIL;
  VORSpecWeakLinks& entries = std::get<VORSpecWeakLinks>(_values[static_cast<std::size_t>(slot)]);
  int index = WriteIndex(_IsList(slot), iPosition, entries.size());
  if (index < 0) return E_FAIL;
  // A weak link to the implementation: it does not keep the target alive, and GetExternalObject
  // answers VOR_E_LINK_NOT_RESOLVED once the target is gone.
  VORBaseUnknown_WR link(iTarget->GetImpl());
  if (static_cast<std::size_t>(index) == entries.size())
    entries.push_back(std::move(link));
  else
    entries[static_cast<std::size_t>(index)] = std::move(link);
  return S_OK;
}

HRESULT VORSpecObjectImpl::GetExternalObject(VORISpecAttrKey* iKey, int iMode, VORBaseUnknown_var& oTarget,
                                             int iPosition) {
  if (iKey && iKey->GetType() == tk_link) return _GetLinkTarget(iKey, oTarget, iPosition);
  int slot = _Checked(iKey, tk_external, Access::Read);
  if (slot < 0) return E_FAIL;
  const VORSpecWeakLinks& entries = std::get<VORSpecWeakLinks>(_values[static_cast<std::size_t>(slot)]);
  // No link set is S_FALSE; a link whose target cannot be reached is an error, further down.
  // Callers can thus tell an empty attribute from a broken one.
  if (!_IsList(slot) && entries.empty() && (iPosition == 0 || iPosition == 1)) {
    oTarget = nullptr;
    return S_FALSE;
  }
  int index = ReadIndex(_IsList(slot), iPosition, entries.size());
  if (index < 0) return E_FAIL;
  // Every target lives in memory here, so each mode resolves the same way.
  (void)iMode;
  VORBaseUnknown_var target = entries[static_cast<std::size_t>(index)].Get();
  if (!target || target->IsNull()) {
    oTarget = nullptr;
    return VOR_E_LINK_NOT_RESOLVED;
  }
  oTarget = target;
  return S_OK;
}

HRESULT VORSpecObjectImpl::_GetLinkTarget(VORISpecAttrKey* iKey, VORBaseUnknown_var& oTarget, int iPosition) {
  oTarget = nullptr;
  VORBaseUnknown_var held;
  HRESULT read = GetLinkObject(iKey, held, iPosition);
  // Refused keys, injected faults and bad positions all end as E_FAIL. An empty single value comes
  // back as S_FALSE with a null object and is caught by the next test.
  if (FAILED(read)) return E_FAIL;
  if (!held) return S_FALSE;
  auto* link = dynamic_cast<VOROmbCuteUniversalLink*>(held->GetImpl());
  if (!link) return E_FAIL;
  VORBaseUnknown_var descriptor;
  PLMIOmbVirtualObjectDescriptor_var vod;
  // The descriptor handle stays null when the link gives no descriptor or one without this
  // interface; the test below treats both as an unresolved link.
  if (SUCCEEDED(link->GetDescriptor(descriptor))) vod = descriptor;
  VORBaseUnknown_var target;
  if (!vod || FAILED(vod->CheckDescriptor())) return VOR_E_LINK_NOT_RESOLVED;
  // A descriptor without a leaf object designates its PLM component.
  if (FAILED(vod->GetTargetObject(VORBaseUnknown::ClassId(), target)) || !target) vod->GetPLMComponent(target);
  if (!target || target->IsNull()) return VOR_E_LINK_NOT_RESOLVED;
  oTarget = target;
  return S_OK;
}

HRESULT VORSpecObjectImpl::_UnsetLinkObject(VORISpecAttrKey* iKey, int iPosition) {
  int slot = _Checked(iKey, tk_link, Access::Write);
  if (slot < 0) return E_FAIL;
  VORSpecHandles& entries = std::get<VORSpecHandles>(_values[static_cast<std::size_t>(slot)]);
  // Without back-references to undo, erasing the entry is enough here, unlike in RemoveAt.
  return UnsetEntry(entries, _IsList(slot), iPosition);
}

int VORSpecObjectImpl::HasLink(VORISpecAttrKey* iKey, int iPosition) {
  int slot = _Checked(iKey, tk_unknown, Access::Query);
  if (slot < 0) return 0;
  VORSpecAttrType type = _startup->SlotAt(slot).type;
  if (type != tk_external && type != tk_link) return 0;
  // Tells whether a link is stored, not whether it resolves. Position 0 of a list answers 0 here,
  // where TestAttributeValue would report any entry.
  return ReadIndex(_IsList(slot), iPosition, VORSpecValueSize(_values[static_cast<std::size_t>(slot)])) >= 0 ? 1
                                                                                                              : 0;
}

HRESULT VORSpecObjectImpl::UnsetExternalLink(VORISpecAttrKey* iKey, int iPosition) {
  if (iKey && iKey->GetType() == tk_link) return _UnsetLinkObject(iKey, iPosition);
  int slot = _Checked(iKey, tk_external, Access::Write);
  if (slot < 0) return E_FAIL;
  VORSpecWeakLinks& entries = std::get<VORSpecWeakLinks>(_values[static_cast<std::size_t>(slot)]);
  return UnsetEntry(entries, _IsList(slot), iPosition);
}

// ---- Back-references ---------------------------------------------------------------------------------------

void VORSpecObjectImpl::_AddBackReference(VORSpecObjectImpl* iHolder, int iSlot) {
  // Per holder, a short list of slots with the number of entries in each: a feature stored twice
  // in slot 3 of a holder has (3, 2) there. _RemoveBackReference must be called once for each
  // entry taken out, or the count outlives the references.
  std::vector<std::pair<int, int>>& slots = _pointedBy[iHolder];
  auto counted = std::find_if(slots.begin(), slots.end(), [&](const auto& iEntry) { return iEntry.first == iSlot; });
  if (counted != slots.end())
    ++counted->second;
  else
    slots.emplace_back(iSlot, 1);
  // An aggregating attribute adopts a fatherless feature, unless that would make it its own ancestor.
  if (iHolder->_startup->SlotAt(iSlot).aggregate && !_Father() && !InFatherChain(iHolder, this))
    _father = static_cast<const VORBaseUnknown*>(iHolder);
}

void VORSpecObjectImpl::_RemoveBackReference(VORSpecObjectImpl* iHolder, int iSlot) {
  auto found = _pointedBy.find(iHolder);
  if (found == _pointedBy.end()) return;
  std::vector<std::pair<int, int>>& slots = found->second;
  auto counted = std::find_if(slots.begin(), slots.end(), [&](const auto& iEntry) { return iEntry.first == iSlot; });
  if (counted != slots.end() && --counted->second == 0) slots.erase(counted);
  // A holder stays the father while another of its aggregating entries still points here, be it a
  // second entry in the same slot or one in another slot.
  bool stillAggregated = false;
  for (const auto& [slot, count] : slots)
    if (iHolder->_startup->SlotAt(slot).aggregate) stillAggregated = true;
  // Erased after the loop, because slots is a reference into this map entry.
  if (slots.empty()) _pointedBy.erase(found);
  // The father is cleared only if it is this very holder and the entry lost was an aggregating
  // one; losing a plain reference, or an aggregate of another feature, leaves it alone.
  if (!stillAggregated && _father.Address() == static_cast<const VORBaseUnknown*>(iHolder) &&
      iHolder->_startup->SlotAt(iSlot).aggregate)
    _father = static_cast<const VORBaseUnknown*>(nullptr);
}

void VORSpecObjectImpl::_DropReferences(int iSlot, const VORSpecObjectImpl* iTarget, int iCount,
                                        VORSpecHandles& ioGraveyard) {
  VORSpecHandles& entries = std::get<VORSpecHandles>(_values[static_cast<std::size_t>(iSlot)]);
  // Lists usually grow at the end and their newest entries go first, so the search starts there.
  for (std::size_t i = entries.size(); i-- > 0 && iCount > 0;)
    if (Target(entries[i]) == iTarget) {
      // Going down, an erase moves only entries already visited. With [T, X, T] and a count of 2,
      // entry 2 goes, X is passed over, entry 0 goes, and [X] remains. The target's own record is
      // not updated here: _FinishDelete has already emptied it.
      ioGraveyard.push_back(std::move(entries[i]));
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
      --iCount;
    }
}

HRESULT VORSpecObjectImpl::ListPointingObjects(VORListValVORBaseUnknown_var& oFeatures) {
  if (_deleted) return E_FAIL;
  std::vector<VORSpecObjectImpl*> holders;
  holders.reserve(_pointedBy.size());
  for (const auto& [holder, slots] : _pointedBy) holders.push_back(holder);
  // The map is keyed by address, so its own order could change from run to run; serials give the
  // order of creation.
  std::sort(holders.begin(), holders.end(),
            [](const VORSpecObjectImpl* iA, const VORSpecObjectImpl* iB) { return iA->_serial < iB->_serial; });
  oFeatures.RemoveAll();
  for (VORSpecObjectImpl* holder : holders) oFeatures.Append(VORBaseUnknown_var(static_cast<VORBaseUnknown*>(holder)));
  return S_OK;
}

// ---- Deletion and copy -------------------------------------------------------------------------------------

bool VORSpecObjectImpl::_IsAggregated() const {
  for (const auto& [holder, slots] : _pointedBy) {
    // A holder on its way out no longer protects what it aggregates. A feature shared by A and B
    // survives the deletion of A because B still counts, and goes with B.
    if (holder->_deleting || holder->_deleted) continue;
    for (const auto& [slot, count] : slots)
      if (count > 0 && holder->_startup->SlotAt(slot).aggregate) return true;
  }
  return false;
}

std::vector<VORBaseUnknown_var> VORSpecObjectImpl::_OwnAggregates() const {
  std::vector<VORBaseUnknown_var> owned;
  // A filter may hold many records: each is looked up once, not against every one before it.
  std::unordered_set<const VORSpecObjectImpl*> seen;
  // Walks slots and entries from the end, so the newest entries are deleted first, which is where
  // _DropReferences starts its search. Needs _deleting set on this feature: otherwise it would
  // itself count as a live aggregator in _IsAggregated, and nothing would be listed.
  for (int slot = static_cast<int>(_values.size()); slot-- > 0;) {
    if (!_startup->SlotAt(slot).aggregate) continue;
    const VORSpecHandles& entries = std::get<VORSpecHandles>(_values[static_cast<std::size_t>(slot)]);
    for (std::size_t i = entries.size(); i-- > 0;) {
      VORSpecObjectImpl* target = Target(entries[i]);
      if (target->_deleted || target->_deleting || target->_IsAggregated()) continue;
      if (seen.insert(target).second) owned.push_back(entries[i]);
    }
  }
  return owned;
}

bool VORSpecObjectImpl::_IsHeldBeyond(int iOthers) const {
  // Adds up the references that can be accounted for: the container's, one per entry pointing
  // here, and iOthers. A feature in a container, just taken from its last slot into a graveyard,
  // has 2 known references; a count of 3 means that somebody else holds it.
  long long known = (_container ? 1 : 0) + iOthers;
  for (const auto& [holder, slots] : _pointedBy)
    for (const auto& [slot, count] : slots) known += count;
  return static_cast<long long>(_VORRefCount()) > known;
}

void VORSpecObjectImpl::_DeleteReleased(int iSlot, const VORSpecHandles& iReleased) {
  if (!_startup->SlotAt(iSlot).aggregate) return;
  for (const VORBaseUnknown_var& entry : iReleased) {
    // The caller must still hold the released handles, and must have removed the back-references
    // already, or _IsAggregated would still see the old entry and keep the feature.
    VORSpecObjectImpl* target = Target(entry);
    if (!target->_deleted && !target->_deleting && !target->_IsAggregated()) target->_RemoveThroughLifeCycle(nullptr);
  }
}

namespace {
// The removal that a deletion loop asked of a feature's life cycle, while it runs: the feature's own DeleteSpec
// joins that loop, so that a long chain costs no call per level.
struct RemovalRequest {
  const VORSpecObjectImpl* feature;
  const std::function<void(VORSpecObjectImpl*)>* join;
  RemovalRequest* previous;
};
// The innermost removal running on this thread. Requests live on the stack of
// _RemoveThroughLifeCycle and are chained through previous, so a removal started inside another
// hides it and brings it back when done.
thread_local RemovalRequest* t_removal = nullptr;
}  // namespace

void VORSpecObjectImpl::_RemoveThroughLifeCycle(const std::function<void(VORSpecObjectImpl*)>* iJoin) {
  // Keeps the feature alive to the end of the method, since the removal may drop every other
  // reference and members are read afterwards.
  VORBaseUnknown_var hold(static_cast<VORBaseUnknown*>(this));
  RemovalRequest request{this, iJoin, t_removal};
  t_removal = &request;
  {
    // A closing document removes with its own context: nothing outside it is touched.
    LifeCycleObject_var lifeCycle(static_cast<VORBaseUnknown*>(this));
    if (lifeCycle) lifeCycle->remove(_container && _container->IsBeingClosed() ? 1 : 0);
  }
  // Taken off before the feature's state is judged, as the request points into this call's stack
  // frame and must not be found after it.
  t_removal = request.previous;
  // Nothing is left to do if the life cycle deleted the feature or it joined the loop, which sets
  // _deleting. If it has no life cycle, or that left it untouched, the deletion is made here,
  // unless something aggregates it again.
  if (_deleted || _deleting || _IsAggregated()) return;
  if (iJoin)
    (*iJoin)(this);
  else
    _Delete();
}

void VORSpecObjectImpl::_BeginDelete() {
  // Set before the event, so a subscriber that deletes the feature again gets E_FAIL from _Delete
  // instead of a second event.
  _deleting = true;
  // Subscribers hear the event while the feature is whole.
  VORDispatchEvent(this, VORSpecEventsFacet::DeleteEventName(), nullptr);
}

void VORSpecObjectImpl::_FinishDelete() {
  // From here on _Checked refuses every key and _SetFather refuses this feature as a father, while
  // its references are being taken apart.
  _deleted = true;
  // Released once the feature's state is consistent again, before the hold on it goes.
  VORSpecHandles graveyard;
  // The record is moved out whole, then each holder loses as many entries as it had counted for
  // each slot. The clear that follows gives the moved-from map a known state.
  auto holders = std::move(_pointedBy);
  _pointedBy.clear();
  for (auto& [holder, slots] : holders)
    for (const auto& [slot, count] : slots) holder->_DropReferences(slot, this, count, graveyard);
  for (int slot = 0; slot < static_cast<int>(_values.size()); ++slot) _ClearSlot(slot, false, graveyard);
  _father = static_cast<const VORBaseUnknown*>(nullptr);
  // The container's reference joins the graveyard, so it is not released before the last flag is
  // set. The caller must hold one of its own, as _Delete does, because the graveyard goes when
  // this method returns.
  if (_container) graveyard.push_back(_container->_Abandon(this));
  _deleting = false;
}

HRESULT VORSpecObjectImpl::_Delete() {
  if (_deleted || _deleting) return E_FAIL;
  RemovalRequest* request = t_removal;
  if (request && request->feature == this && request->join) {
    // The request is used up, so it cannot be joined twice. Joining pushes this feature on the
    // stack of the loop that asked for its removal; that loop finishes it later, so S_OK here
    // means begun, not done.
    request->feature = nullptr;
    (*request->join)(this);
    return S_OK;
  }
  // Aggregation may chain deep: a stack of the features whose event went out, each with what it aggregates still
  // to delete, instead of a call per level. A feature is emptied after what it aggregated, so that every event
  // finds its father whole.
  struct Step {
    VORBaseUnknown_var hold;
    std::vector<VORBaseUnknown_var> owned;
    std::size_t next = 0;
  };
  std::vector<Step> steps;
  const std::function<void(VORSpecObjectImpl*)> begin = [&steps](VORSpecObjectImpl* iFeature) {
    // An index, because a reference to the step would not survive growth of the vector during the
    // event. The aggregates are listed after the event, so what subscribers changed is taken into
    // account.
    const std::size_t at = steps.size();
    steps.push_back(Step{VORBaseUnknown_var(static_cast<VORBaseUnknown*>(iFeature)), {}, 0});
    iFeature->_BeginDelete();
    steps[at].owned = iFeature->_OwnAggregates();
  };
  begin(this);
  while (!steps.empty()) {
    // If A aggregates [B, C] and B aggregates D, the events go A, C, B, D and the features are
    // emptied C, D, B, A: each one is finished when it is back on top with nothing left to delete.
    Step& step = steps.back();
    if (step.next < step.owned.size()) {
      VORBaseUnknown_var next = step.owned[step.next++];
      VORSpecObjectImpl* owned = Target(next);
      // A subscriber may have deleted it, or stored it in another aggregate, meanwhile. Its removal may join
      // features to the stack: step is not used past it.
      if (!owned->_deleted && !owned->_deleting && !owned->_IsAggregated()) owned->_RemoveThroughLifeCycle(&begin);
      continue;
    }
    VORSpecObjectImpl* feature = Target(step.hold);
    // What the events stored in it meanwhile goes too.
    std::vector<VORBaseUnknown_var> late = feature->_OwnAggregates();
    if (!late.empty()) {
      // The step starts over with the new list, and the feature is asked again afterwards; it is
      // finished only once a look finds nothing more.
      step.owned = std::move(late);
      step.next = 0;
      continue;
    }
    // The hold outlives the pop, so the feature exists throughout _FinishDelete, which gives away
    // the container's reference.
    VORBaseUnknown_var hold = std::move(step.hold);
    steps.pop_back();
    feature->_FinishDelete();
  }
  return S_OK;
}

void VORSpecObjectImpl::_ListOwned(std::vector<VORSpecObjectImpl*>& oOwned) const {
  for (int slot = 0; slot < static_cast<int>(_values.size()); ++slot) {
    if (!_startup->SlotAt(slot).aggregate) continue;
    for (const VORBaseUnknown_var& entry : std::get<VORSpecHandles>(_values[static_cast<std::size_t>(slot)])) {
      VORSpecObjectImpl* target = Target(entry);
      // Aggregated features whose father is another one are left out, so a shared feature is
      // listed by its father and not by every holder.
      if (_From(target->_Father()) == this) oOwned.push_back(target);
    }
  }
}

void VORSpecObjectImpl::_CopyValuesFrom(const VORSpecObjectImpl& iOriginal, const Copies& iCopies) {
  for (int slot = 0; slot < static_cast<int>(_values.size()); ++slot) {
    VORSpecAttrValue& value = _values[static_cast<std::size_t>(slot)];
    // Both features must have the same slot layout, and this one must not hold feature references
    // yet: the assignment would overwrite them without telling their targets. Link objects and
    // external links are shared with the original.
    value = iOriginal._values[static_cast<std::size_t>(slot)];
    if (_startup->SlotAt(slot).type != tk_specobject) continue;
    bool aggregate = _startup->SlotAt(slot).aggregate;
    for (VORBaseUnknown_var& entry : std::get<VORSpecHandles>(value)) {
      // An aggregated feature that was copied is replaced by its copy; a plain reference keeps
      // pointing at the original's target even if that was copied as well. If the original
      // aggregates P and refers to Q, and P was copied as R, the copy aggregates R and refers to
      // Q.
      auto copy = aggregate ? iCopies.find(Target(entry)) : iCopies.end();
      if (copy != iCopies.end()) entry = VORBaseUnknown_var(static_cast<VORBaseUnknown*>(copy->second));
      // The copied handles carry no back-reference yet. Adding it also makes this feature the
      // father of an aggregated copy that has none.
      Target(entry)->_AddBackReference(this, slot);
    }
  }
}

namespace {
std::string DescribeHandle(const VORBaseUnknown* iObject) {
  if (!iObject) return "none";
  const VORSpecObjectImpl* feature = VORSpecObjectImpl::_From(iObject);
  if (!feature) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "object@%p", static_cast<const void*>(iObject->GetImpl()));
    return buffer;
  }
  // Serials name features in the text, since an address says little to a reader and changes
  // between runs; other objects have nothing better than theirs.
  return feature->_IsDeleted() ? "deleted" : "#" + std::to_string(feature->_Serial());
}

// The visitor for _Describe: std::visit needs an overload for each alternative of the value, so a
// new kind of value needs one here to compile.
struct EntriesText {
  std::string& text;
  void operator()(const VORSpecIntegers& iEntries) const {
    for (int entry : iEntries) text += " " + std::to_string(entry);
  }
  void operator()(const VORSpecDoubles& iEntries) const {
    // The longest text is a space, a sign, 17 digits, a point and an exponent such as e+308: 25
    // characters and the terminator, within 32. Seventeen digits are enough to tell any two
    // doubles apart.
    char buffer[32];
    for (double entry : iEntries) {
      std::snprintf(buffer, sizeof buffer, " %.17g", entry);
      text += buffer;
    }
  }
  void operator()(const VORSpecBooleans& iEntries) const {
    for (char entry : iEntries) text += entry ? " true" : " false";
  }
  void operator()(const VORSpecStrings& iEntries) const {
    for (const std::string& entry : iEntries) text += " \"" + entry + "\"";
  }
  void operator()(const VORSpecHandles& iEntries) const {
    for (const VORBaseUnknown_var& entry : iEntries) text += " " + DescribeHandle(entry._raw());
  }
  void operator()(const VORSpecWeakLinks& iEntries) const {
    for (const VORBaseUnknown_WR& entry : iEntries) {
      // Held while it is described, so the target cannot go between the test and the use.
      VORBaseUnknown_var target = entry.Get();
      text += " ->" + (target ? DescribeHandle(target._raw()) : std::string("gone"));
    }
  }
};
}  // namespace

std::string VORSpecObjectImpl::_Describe() const {
  // A heading with serial, type and quoted name, then one indented line per slot; an empty
  // attribute shows its name and colon alone. It reads _values directly, past _Checked, so
  // describing a feature uses up no fault and works on a deleted one.
  std::string text = "#" + std::to_string(_serial) + " " + _startup->Type() + " \"" + _name.Std() + "\"\n";
  for (int slot = 0; slot < static_cast<int>(_values.size()); ++slot) {
    text += "  " + _startup->SlotAt(slot).name + ":";
    std::visit(EntriesText{text}, _values[static_cast<std::size_t>(slot)]);
    text += "\n";
  }
  return text;
}
