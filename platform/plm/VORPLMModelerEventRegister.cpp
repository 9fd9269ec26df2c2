/*
 * Keeps listeners paired with an optional object of interest and delivers modeler events to them
 * in order of registration. Callers reach the register through VORPLMModelerEventProvider.
 * SendEvent walks a copy of the list, so handlers may register and unregister listeners while an
 * event is under way; a listener added then waits for the next event.
 */
#include "VORPLMModelerEventRegister.h"

VOR_IMPLEMENT_INTERFACE(VORIPLMModelerEventRegister, VORBaseUnknown, "5A1C0D20-7E01-4B6A-9C10-0000504C4D02")
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPLMModelerEventRegister, Implementation, VORIPLMModelerEventRegister)

namespace {
// Made at load, before any test marks the live objects, and kept for the life of the process.
VORPLMModelerEventRegister* const s_register = new VORPLMModelerEventRegister();
}  // namespace

VORIPLMModelerEventRegister_var VORPLMModelerEventProvider::GetEventRegister() {
  return VORIPLMModelerEventRegister_var(s_register);
}

// Listener and object together identify a registration, so one listener may be registered for
// several objects, while repeating a pair changes nothing and returns S_FALSE.
HRESULT VORPLMModelerEventRegister::RegisterListener(VORBaseUnknown* iObject, VORIPLMModelerEventListener* iListener) {
  if (!iListener) return E_INVALIDARG;
  for (auto& entry : _listeners)
    if (entry.second->IsEqual(iListener) && entry.first.Identity() == (iObject ? iObject->GetImpl() : nullptr))
      return S_FALSE;
  _listeners.emplace_back(VORBaseUnknown_WR(iObject), VORIPLMModelerEventListener_var(iListener));
  return S_OK;
}

HRESULT VORPLMModelerEventRegister::UnregisterListener(VORBaseUnknown* iObject,
                                                       VORIPLMModelerEventListener* iListener) {
  if (!iListener) return E_INVALIDARG;
  const VORBaseUnknown* identity = iObject ? iObject->GetImpl() : nullptr;
  for (auto it = _listeners.begin(); it != _listeners.end(); ++it)
    if (it->second->IsEqual(iListener) && it->first.Identity() == identity) {
      // Moved out first: releasing the listener may unregister others.
      VORIPLMModelerEventListener_var gone = std::move(it->second);
      _listeners.erase(it);
      return S_OK;
    }
  return S_FALSE;
}

HRESULT VORPLMModelerEventRegister::SendEvent(const VORPLMModelerEvent& iEvent) {
  // The snapshot keeps every listener alive until its turn is over.
  std::vector<std::pair<VORBaseUnknown_WR, VORIPLMModelerEventListener_var>> snapshot = _listeners;
  for (auto& [object, listener] : snapshot) {
    bool still = false;
    // The live list is searched again before each delivery, so that a listener an earlier handler
    // has removed from it is not called.
    for (auto& entry : _listeners)
      if (entry.second._raw() == listener._raw()) still = true;
    if (!still) continue;
    // An event that carries no entity cannot match an object and is skipped too.
    if (object.Identity() && (!iEvent.entity || iEvent.entity->GetImpl() != object.Identity())) continue;
    listener->OnPLMModelerEvent(iEvent);
  }
  // What the listeners return is dropped: a failing handler neither stops the others nor shows in
  // this result.
  return S_OK;
}
