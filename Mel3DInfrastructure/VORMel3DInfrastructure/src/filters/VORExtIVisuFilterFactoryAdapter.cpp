/*
 * Keeps an ordered list of filters in an attribute of the owner object, creates new filters into
 * it, and reports changes to observers. Filters are created in the owner's container and entered
 * in the list before observers hear of them. Reading uses positions that start at 1, and
 * reordering checks the whole requested order before it writes the first entry. Every notice ends
 * in _Fire, which packs the filters, the owner, a kind and a value into one operation for the
 * observer registry.
 */
#include "VORExtIVisuFilterFactoryAdapter.h"

#include <set>

#include "VORIContainer.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecObject.h"
#include "VORMelProtectedServices.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORSysLog.h"
#include "VORVisuFilterFactoryOperation.h"

VOR_IMPLEMENT_CLASS(VORExtIVisuFilterFactoryAdapter, Implementation, VORIPlxVisuFilterFactory, "VORNull")

namespace {
// These numbers reach VORVisuFilterFactoryOperation as plain ints through _Fire, so changing one
// changes what that class is given.
enum NoticeKind { FilterAdded = 0, FilterDeleted = 1, FiltersReordered = 2 };

// Gives the implementation pointer, so that two handlers on different interfaces of one object
// compare equal. An empty handler gives null.
VORBaseUnknown* ImplOf(const VORBaseUnknown_var& iObject) { return iObject ? iObject->GetImpl() : nullptr; }
}  // namespace

VORExtIVisuFilterFactoryAdapter::VORExtIVisuFilterFactoryAdapter() : _observers(nullptr) {}
VORExtIVisuFilterFactoryAdapter::~VORExtIVisuFilterFactoryAdapter() = default;

const char* VORExtIVisuFilterFactoryAdapter::GetAttributFilterName() { return "FilterList"; }

// Creates and lists a filter but sends no notice; CreateFilter adds that. On each failure after
// the first check *oFilter is null, and a filter already created is deleted again.
HRESULT VORExtIVisuFilterFactoryAdapter::CreateFilterInternal(const IID& iInterfaceId, void** oFilter,
                                                              VORPlxFilterMode iMode) {
  if (!oFilter) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  *oFilter = nullptr;
  VORISpecObject_var owner(GetImpl());
  VORISpecAttrAccess_var access(GetImpl());
  VORIContainer_var container;
  if (owner) container.Attach(owner->GetFeatContainer());
  if (!owner || !access || !container) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var filter = VORPlxFilterFactoryPrivateToolbox::CreateFilterInternal(container, iMode);
  if (!filter) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The interface is asked for before the list is touched, so a request the filter cannot meet
  // leaves the owner's list as it was.
  if (FAILED(filter->QueryInterface(iInterfaceId, oFilter)) || !*oFilter) {
    *oFilter = nullptr;
    VORMelProtectedServices::DeleteSpec(filter);
    return E_FAIL;
  }
  VORISpecObject_var feature(filter);
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(GetAttributFilterName()));
  if (!feature || !key) VOR_ASSERT_NULL_HANDLER();
  // Position 0 names no existing entry, as the list counts from 1; ReorderFilters uses the same
  // call with positions from 1 up to write given entries.
  if (!feature || !key || FAILED(access->SetSpecObject(key, feature, 0))) {
    // A filter outside the owner's list would be reachable by nobody: it goes again, with the caller's reference.
    static_cast<VORBaseUnknown*>(*oFilter)->Release();
    *oFilter = nullptr;
    VORMelProtectedServices::DeleteSpec(filter);
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VORExtIVisuFilterFactoryAdapter::CreateFilter(const IID& iInterfaceId, void** oFilter,
                                                      VORPlxFilterMode iMode) {
  if (!oFilter) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // Any failure becomes E_UNEXPECTED here, including the E_FAIL for an interface the filter does
  // not have.
  if (FAILED(CreateFilterInternal(iInterfaceId, oFilter, iMode))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The untyped pointer is read back as VORBaseUnknown, so the requested interface must have that
  // type as its leading base.
  VORBaseUnknown* created = static_cast<VORBaseUnknown*>(*oFilter);
  if (!created) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Sent last, so an observer that reads the owner's list already finds the new filter in it.
  FireFilterAdded(VORBaseUnknown_var(created));
  return S_OK;
}

HRESULT VORExtIVisuFilterFactoryAdapter::CreateFilterFromCapture(const IID&, void**, VORBaseUnknown*) {
  return E_FAIL;
}

HRESULT VORExtIVisuFilterFactoryAdapter::GetFilterCount(unsigned int& oCount) {
  oCount = 0;
  VORISpecAttrAccess_var access(GetImpl());
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(GetAttributFilterName()));
  if (!key) {
    VOR_ASSERT_MESSAGE("GetAttrKey FilterList FAILED ");
    return E_FAIL;
  }
  // This is the raw list size. GetFilter still refuses an entry whose object has been destroyed,
  // so a loop from 1 to this count must handle failures.
  oCount = static_cast<unsigned int>(access->GetListSize(key));
  return S_OK;
}

HRESULT VORExtIVisuFilterFactoryAdapter::GetFilter(unsigned int iIndex, const IID& iInterfaceId, void** oFilter) {
  if (!oFilter) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  *oFilter = nullptr;
  VORISpecAttrAccess_var access(GetImpl());
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(GetAttributFilterName()));
  if (!key) {
    VOR_ASSERT_MESSAGE("pListKey is NULL");
    return E_FAIL;
  }
  // With three filters, 1 to 3 are valid and 0 and 4 are refused. Zero needs its own test because
  // the upper bound alone would let it through.
  if (iIndex == 0 || iIndex > static_cast<unsigned int>(access->GetListSize(key))) {
    VOR_ASSERT_MESSAGE("iIndex not valid");
    return E_FAIL;
  }
  VORBaseUnknown_var filter;
  access->GetSpecObject(key, filter, static_cast<int>(iIndex));
  if (!filter) {
    VOR_ASSERT_MESSAGE("GetSpecObject FAILED");
    return E_FAIL;
  }
  if (filter->GetImpl()->IsNull()) {
    VOR_ASSERT_MESSAGE("Filter has been DESTROYED !");
    return E_FAIL;
  }
  if (FAILED(filter->QueryInterface(iInterfaceId, oFilter)) || !*oFilter) {
    *oFilter = nullptr;
    return E_FAIL;
  }
  return S_OK;
}

// Expects the owner's own filters in the wanted order. S_OK means that something moved and
// observers were told; S_FALSE means nothing was changed, because the list is unavailable, empty
// or already in that order.
HRESULT VORExtIVisuFilterFactoryAdapter::ReorderFilters(const VORListValVORBaseUnknown_var& iFilters) {
  VORISpecAttrAccess_var access(GetImpl());
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(GetAttributFilterName()));
  if (!key) return S_FALSE;
  VORListValVORBaseUnknown_var current;
  if (FAILED(access->ListSpecObjects(key, current))) return S_FALSE;
  if (current.Size() != iFilters.Size()) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (iFilters.Size() == 0) return S_FALSE;
  // Each filter once: a repeated one would push another filter out of the owner's list.
  std::set<const VORBaseUnknown*> seen;
  for (int i = 1; i <= iFilters.Size(); ++i) {
    VORBaseUnknown_var entry = iFilters[i];
    // Equal sizes, membership and no repeats together make the request a pure rearrangement. For
    // stored A, B, C the request A, B, A passes the size and membership tests, but the second A is
    // already in seen, so it fails before any write.
    if (!VORIPlxVisuFilterAccess_var(entry) || !current.Locate(entry, 1) || !seen.insert(ImplOf(entry)).second)
      return E_FAIL;
  }
  bool moved = false;
  for (int i = 1; i <= iFilters.Size(); ++i) {
    VORBaseUnknown_var stored;
    access->GetSpecObject(key, stored, i);
    VORISpecObject_var old(stored);
    VORISpecObject_var wanted(iFilters[i]);
    if (!old || !wanted) {
      VOR_ASSERTION("BOOL IS FALSE", "Internal error");
      return E_FAIL;
    }
    // Going from A, B, C to C, B, A writes positions 1 and 3 only; B is already in place and is
    // skipped.
    if (ImplOf(old) == ImplOf(wanted)) continue;
    if (FAILED(access->SetSpecObject(key, wanted, i))) {
      VOR_ASSERTION("BOOL IS FALSE", "Internal error");
      return E_FAIL;
    }
    moved = true;
  }
  if (!moved) return S_FALSE;
  // Observers are handed the order they now find in the owner.
  VORListValVORBaseUnknown_var reordered;
  access->ListSpecObjects(key, reordered);
  FireFiltersReordered(reordered);
  return S_OK;
}

HRESULT VORExtIVisuFilterFactoryAdapter::AddFiltersListener(VORBaseUnknown* iObserver) {
  if (!iObserver) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // The registry's own result goes back to the caller, so what a repeated observer yields is
  // decided there.
  return _observers.AddListener(iObserver);
}

HRESULT VORExtIVisuFilterFactoryAdapter::RemoveFiltersListener(VORBaseUnknown* iObserver) {
  if (!iObserver) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  return _observers.RemoveListener(iObserver);
}

void VORExtIVisuFilterFactoryAdapter::_Fire(const VORListValVORBaseUnknown_var& iFilters, int iKind, int iValue) {
  VORVisuFilterFactoryOperation operation(iFilters, GetImpl(), iKind, iValue);
  // A failed dispatch is asserted but not passed on: the list has already changed by then, and
  // CreateFilter and ReorderFilters still return S_OK.
  if (FAILED(_observers.InvokeClients(&operation, 0))) VOR_ASSERT_BOOL();
}

// Wraps the single filter in a list of one, since _Fire takes a list for each kind of notice. An
// empty handler asserts and sends nothing.
void VORExtIVisuFilterFactoryAdapter::FireFilterAdded(const VORBaseUnknown_var& iFilter) {
  if (!iFilter) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  VORListValVORBaseUnknown_var filters;
  filters.Append(iFilter);
  _Fire(filters, FilterAdded, 0);
}

// iValue is handed on to the operation unchanged; the other two notices send 0 in its place.
void VORExtIVisuFilterFactoryAdapter::FireFilterDeleted(const VORBaseUnknown_var& iFilter, int iValue) {
  if (!iFilter) {
    VOR_ASSERT_NULL_HANDLER();
    return;
  }
  VORListValVORBaseUnknown_var filters;
  filters.Append(iFilter);
  _Fire(filters, FilterDeleted, iValue);
}

// The list is passed on as it is, without a check for empty; ReorderFilters calls this only after
// at least one entry has moved.
void VORExtIVisuFilterFactoryAdapter::FireFiltersReordered(const VORListValVORBaseUnknown_var& iFilters) {
  _Fire(iFilters, FiltersReordered, 0);
}
