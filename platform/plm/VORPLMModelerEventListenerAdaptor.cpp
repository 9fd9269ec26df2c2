/*
 * Filters events ahead of a listener's own handling: a refused event answers S_FALSE without
 * reaching ProcessEvent, and an accepted one gives ProcessEvent's result, which is S_OK unless a
 * subclass overrides it.
 */
#include "VORPLMModelerEventListenerAdaptor.h"

VOR_IMPLEMENT_INTERFACE(VORIPLMModelerEventListener, VORBaseUnknown, "5A1C0D20-7E01-4B6A-9C10-0000504C4D01")

VORPLMModelerEventListenerAdaptor::VORPLMModelerEventListenerAdaptor() = default;
VORPLMModelerEventListenerAdaptor::~VORPLMModelerEventListenerAdaptor() = default;

HRESULT VORPLMModelerEventListenerAdaptor::OnPLMModelerEvent(const VORPLMModelerEvent& iEvent) {
  if (!_filter.Accepts(iEvent)) return S_FALSE;
  return ProcessEvent(iEvent);
}

HRESULT VORPLMModelerEventListenerAdaptor::ProcessEvent(const VORPLMModelerEvent&) { return S_OK; }
