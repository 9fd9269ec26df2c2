/*
 * Keeps a list of listeners, each held by a counted handle, and runs an operation over them.
 * Adding, removing and dispatching all compare GetImpl results, so two interfaces of one object
 * count as one listener. No null gets into the list, which is why the dispatch can use its handles
 * unchecked.
 */
#include "VORObservable.h"

VORMelInvokeOperation::~VORMelInvokeOperation() = default;
VOROvoInvokeOperation::~VOROvoInvokeOperation() = default;
VOROvoObservable::~VOROvoObservable() = default;

VORMelObservable::VORMelObservable(const char* iTag) : _tag(iTag ? iTag : "") {}
VORMelObservable::~VORMelObservable() = default;

bool VORMelObservable::_Present(const VORBaseUnknown* iIdentity) const {
  for (const auto& l : _listeners)
    if (l._raw() && l->GetImpl() == iIdentity) return true;
  return false;
}

HRESULT VORMelObservable::AddListener(VORBaseUnknown* iListener) {
  if (!iListener) return E_INVALIDARG;
  if (_Present(iListener->GetImpl())) return S_FALSE;
  _listeners.emplace_back(iListener);
  return S_OK;
}

HRESULT VORMelObservable::RemoveListener(VORBaseUnknown* iListener) {
  if (!iListener) return E_INVALIDARG;
  const VORBaseUnknown* identity = iListener->GetImpl();
  for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
    if ((*it)._raw() && (*it)->GetImpl() == identity) {
      // Released after the list is mended: the release may end up back here.
      VORBaseUnknown_var held = *it;
      _listeners.erase(it);
      return S_OK;
    }
  return S_FALSE;
}

VORBaseUnknown_var VORMelObservable::Listener(int iIndex) const {
  // An index outside the list gives an empty handle.
  return iIndex >= 0 && iIndex < ListenerCount() ? _listeners[static_cast<std::size_t>(iIndex)] : VORBaseUnknown_var();
}

HRESULT VORMelObservable::InvokeClients(VORMelInvokeOperation* iOperation, int) {
  if (!iOperation) return E_INVALIDARG;
  // The copy keeps each listener alive until its turn. With A and B listed, if A removes B during
  // its call, B is skipped; a listener added meanwhile waits for the next dispatch. Results of
  // Invoke do not stop the loop.
  std::vector<VORBaseUnknown_var> snapshot = _listeners;
  for (const auto& listener : snapshot)
    if (_Present(listener->GetImpl())) iOperation->Invoke(listener);
  return S_OK;
}
