/*
 * Connects a view's scene-changed event to a subscriber between Start and Stop. The callback id is
 * the whole state: zero means stopped, and any other value is what Stop needs to remove the
 * callback. The counters count only the changes of state that took place.
 */
#include "VORHostFrameMiniBoxStarter.h"

VOR_IMPLEMENT_CLASS(VORHostFrameMiniBoxStarter, DataExtension, VORIDftFrameMiniBoxControllerStarter, "PCCMemNUVView")
VOR_REGISTER_BOA(0251, VORIDftFrameMiniBoxControllerStarter, VORHostFrameMiniBoxStarter)

VORHostFrameMiniBoxStarter::VORHostFrameMiniBoxStarter() : _subscriber(new (std::nothrow) VORHostSceneChangeSubscriber()) {}

VORHostFrameMiniBoxStarter::~VORHostFrameMiniBoxStarter() {
  // The view is going: its callbacks go with it, the subscriber with the starter.
  if (_subscriber) _subscriber->Release();
}

HRESULT VORHostFrameMiniBoxStarter::Start() {
  // A second registration would overwrite the first id, which could then no longer be removed.
  if (_callbackId) return S_FALSE;
  _callbackId = AddCallback(_subscriber, GetImpl(0), VORHostSceneChangeSubscriber::kSceneChangedEvent,
                            VOR_CALLBACK(&VORHostSceneChangeSubscriber::OnSceneChanged), nullptr);
  // A failed registration leaves the id at zero, so IsStarted stays false and Start can be tried
  // again.
  if (!_callbackId) return E_FAIL;
  ++_starts;
  return S_OK;
}

HRESULT VORHostFrameMiniBoxStarter::Stop() {
  if (!_callbackId) return S_FALSE;
  RemoveCallback(_subscriber, GetImpl(0), _callbackId);
  // Starts do not nest: Start, Start, Stop answers S_OK, S_FALSE, S_OK, counts one start and one
  // stop, and ends stopped.
  _callbackId = 0;
  ++_stops;
  return S_OK;
}

VORHostFrameMiniBoxStarter* VORHostFrameMiniBoxStarter::Of(VORBaseUnknown* iView) {
  VORIDftFrameMiniBoxControllerStarter_var starter(iView);
  if (!starter || !starter->IsAKindOf("VORHostFrameMiniBoxStarter")) return nullptr;
  return static_cast<VORHostFrameMiniBoxStarter*>(starter._raw());
}
