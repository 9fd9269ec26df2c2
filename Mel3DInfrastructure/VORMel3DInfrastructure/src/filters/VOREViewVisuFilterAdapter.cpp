/*
 * Stores one filter reference in an attribute of the object this adapter extends, and tells
 * registered listeners when it changes. SetFilter checks the new filter, then brackets the
 * attribute write with before and after notices; UpdateFilter sends a notice for the stored filter
 * without writing anything. All notices pass through _Fire, which hands an operation to the
 * listener registry. That registry exists only while it is needed: AddListener creates it, and it
 * goes once it is empty and no notice is running.
 */
#include "VOREViewVisuFilterAdapter.h"

#include "VORIAlias.h"
#include "VORIPlxViewVisuFilterListener.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecObject.h"
#include "VORObservable.h"
#include "VORPlxFilterSupport.h"
#include "VORSysLog.h"
#include "VORTrace.h"
#include "VORViewVisuFilterOperation.h"

VOR_IMPLEMENT_CLASS(VOREViewVisuFilterAdapter, Implementation, VORIPlxViewVisuFilter, "VORNull")

namespace {
VORTrace s_trace("Plx_FILTER", "", 0, "STDERR", 1024);
VORTrace* const s_pTrace = &s_trace;
}  // namespace

// Declares a local named tra, so it fits once per scope. Name must be a string literal, because it
// is joined to the class prefix at compile time; _Fire gets its name at run time and so builds the
// trace object itself.
#define VIEW_FILTER_TRACE(Name)                                                                                  \
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, "VOREViewVisuFilterAdapter::" Name,               \
                                  " %s @=" VOR_PTR_FMT " \n", VOR_TRACE_ALIAS(s_pTrace, GetImpl()), VOR_PTR(GetImpl()))

VOREViewVisuFilterAdapter::VOREViewVisuFilterAdapter() = default;

VOREViewVisuFilterAdapter::~VOREViewVisuFilterAdapter() {
  delete _listeners;
  _listeners = nullptr;
}

const char* VOREViewVisuFilterAdapter::GetAttributFilterName() { return "VisuFilter"; }

// Accepts any filter. SetFilter asks it after its own interface and liveness checks, and a false
// here would end the call with E_FAIL before any notice goes out.
bool VOREViewVisuFilterAdapter::IsFilterValid(const VORIPlxVisuFilterAccess_var&) { return true; }

// A null result covers several cases alike: no attribute access, no such attribute, nothing
// stored, or a stored object without VORISpecObject. Only the first one asserts.
VORBaseUnknown_var VOREViewVisuFilterAdapter::GetFilterBasic() {
  VORISpecAttrAccess_var access(GetImpl());
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return VORBaseUnknown_var();
  }
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(GetAttributFilterName()));
  if (!key) return VORBaseUnknown_var();
  VORBaseUnknown_var feature;
  access->GetSpecObject(key, feature);
  VORISpecObject_var filter(feature);
  return VORBaseUnknown_var(filter);
}

HRESULT VOREViewVisuFilterAdapter::SetFilterBasic(const VORBaseUnknown_var& iFilter) {
  VORISpecAttrAccess_var access(GetImpl());
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(GetAttributFilterName()));
  if (!key) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // Null means clear: the attribute is unset instead of being written with an empty reference.
  if (!iFilter) {
    if (FAILED(access->Unset(key))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    return S_OK;
  }
  // The new reference replaces the old one in one write, so a refused write keeps the current filter.
  VORISpecObject_var feature(iFilter);
  if (!feature) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(access->SetSpecObject(key, feature))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREViewVisuFilterAdapter::GetFilter(const IID& iInterfaceId, void** oFilter) {
  if (!oFilter) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  *oFilter = nullptr;
  VORBaseUnknown_var filter = GetFilterBasic();
  // S_FALSE passes a SUCCEEDED test although *oFilter is null, so callers must look at the pointer
  // or compare with S_OK.
  if (!filter) return S_FALSE;
  if (FAILED(filter->QueryInterface(iInterfaceId, oFilter)) || !*oFilter) {
    *oFilter = nullptr;
    return E_FAIL;
  }
  return S_OK;
}

HRESULT VOREViewVisuFilterAdapter::SetFilter(VORBaseUnknown* iFilter) {
  VIEW_FILTER_TRACE("SetFilter");
  if (iFilter) {
    VORIPlxVisuFilterAccess_var access(iFilter);
    // Only a live filter feature can be stored.
    VORISpecObject_var feature(iFilter);
    if (!access || !feature || feature->GetImpl()->IsNull()) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    if (!IsFilterValid(access)) {
      VOR_ASSERT_MESSAGE("This filter can't be used on this object!");
      return E_FAIL;
    }
  }
  VORBaseUnknown_var old = GetFilterBasic();
  // Setting the filter that is already stored succeeds without a write or a notice. A null iFilter
  // skips this test, so clearing an empty attribute still calls Unset, but no listener hears of
  // it.
  if (iFilter && old && old->IsEqual(iFilter)) return S_OK;

  // Replacing A by B gives OnBeforeRemove(A), OnBeforeAdd(B), the write, OnAfterRemove(A),
  // OnAfterAdd(B); clearing A sends only the two remove notices. The old filter is kept in a local
  // because the attribute no longer leads to it after the write.
  if (old) FireBeforeRemove(old);
  if (iFilter) FireBeforeAdd(iFilter);
  if (FAILED(SetFilterBasic(VORBaseUnknown_var(iFilter)))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (old) FireAfterRemove(old);
  if (iFilter) FireAfterAdd(iFilter);
  return S_OK;
}

HRESULT VOREViewVisuFilterAdapter::UpdateFilter() {
  VIEW_FILTER_TRACE("UpdateFilter");
  VORBaseUnknown_var filter = GetFilterBasic();
  if (!filter) return S_FALSE;
  FireUpdate(filter);
  return S_OK;
}

HRESULT VOREViewVisuFilterAdapter::AddListener(VORBaseUnknown* iListener) {
  if (!iListener) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!_listeners) {
    // The nothrow form returns null when memory runs out, which the next test relies on.
    _listeners = new (std::nothrow) VORMelObservable("Plx_FILTER");
    if (!_listeners) {
      VOR_ASSERT_NULL_POINTER();
      return E_UNEXPECTED;
    }
  }
  _listeners->AddListener(iListener);
  return S_OK;
}

HRESULT VOREViewVisuFilterAdapter::RemoveListener(VORBaseUnknown* iListener) {
  if (!iListener) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!_listeners) return S_OK;
  _listeners->RemoveListener(iListener);
  _DropEmptyRegistry();
  return S_OK;
}

// Example: the last listener removes itself inside OnUpdate. _dispatching is then 1, so
// RemoveListener leaves the registry alone; _Fire lowers the count to 0 and calls this again, and
// now it is deleted.
void VOREViewVisuFilterAdapter::_DropEmptyRegistry() {
  // A registry that is dispatching is dropped when its dispatch ends.
  if (_dispatching == 0 && _listeners && _listeners->ListenerCount() == 0) {
    delete _listeners;
    _listeners = nullptr;
  }
}

HRESULT VOREViewVisuFilterAdapter::_Fire(const char* iName, ListenerMethod iMethod, VORBaseUnknown* iFilter) {
  VORMelTraAutoInOutAndIndent tra(g_VORMelTraceIndent, s_pTrace, iName, " %s @=" VOR_PTR_FMT " \n",
                                  VOR_TRACE_ALIAS(s_pTrace, GetImpl()), VOR_PTR(GetImpl()));
  if (!iFilter) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!_listeners) return S_OK;
  VORViewVisuFilterOperation operation(this, iFilter, iMethod);
  // A counter and not a flag, since a listener may call back into this adapter and start a further
  // notice; only the outermost one brings it back to 0. The registry must outlive InvokeClients,
  // so the decrement comes before the cleanup.
  ++_dispatching;
  HRESULT rc = _listeners->InvokeClients(&operation, 0);
  --_dispatching;
  _DropEmptyRegistry();
  return rc;
}

HRESULT VOREViewVisuFilterAdapter::FireBeforeAdd(VORBaseUnknown* iFilter) {
  return _Fire("VOREViewVisuFilterAdapter::FireBeforeAdd", &VORIPlxViewVisuFilterListener::OnBeforeAdd, iFilter);
}
HRESULT VOREViewVisuFilterAdapter::FireAfterAdd(VORBaseUnknown* iFilter) {
  return _Fire("VOREViewVisuFilterAdapter::FireAfterAdd", &VORIPlxViewVisuFilterListener::OnAfterAdd, iFilter);
}
HRESULT VOREViewVisuFilterAdapter::FireBeforeRemove(VORBaseUnknown* iFilter) {
  return _Fire("VOREViewVisuFilterAdapter::FireBeforeRemove", &VORIPlxViewVisuFilterListener::OnBeforeRemove,
               iFilter);
}
HRESULT VOREViewVisuFilterAdapter::FireAfterRemove(VORBaseUnknown* iFilter) {
  return _Fire("VOREViewVisuFilterAdapter::FireAfterRemove", &VORIPlxViewVisuFilterListener::OnAfterRemove,
               iFilter);
}
HRESULT VOREViewVisuFilterAdapter::FireUpdate(VORBaseUnknown* iFilter) {
  return _Fire("VOREViewVisuFilterAdapter::FireUpdate", &VORIPlxViewVisuFilterListener::OnUpdate, iFilter);
}
