/*
 * Connects a grid's observers to the clipping, positioning, 2D box, view plane and viewpoint
 * objects of its owner view, and disconnects them when the grid's feature is deleted. A change to
 * the Active state leads through Subscribe to _Register, which does the work once. A change to
 * another state only clears the subscribed flag and leaves the observers where they are. Each
 * place an observer was added to is remembered, so that OnGridDelete can undo exactly those
 * registrations through _Unregister.
 */
#include "VORENuvBansenSubscriber.h"

#include "VORIDftVPListenable.h"
#include "VORIDftViewPositioning.h"
#include "VORIMel2DBoxAutoObservable.h"
#include "VORIMelBansenOwnerPriv.h"
#include "VORIMelBansenPriv.h"
#include "VORIPlxClipping.h"
#include "VORISpecObject.h"
#include "VORIViewPlaneObservable.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VORENuvBansenSubscriber, DataExtension, VORBaseUnknown, "BansenExternalWOS", "BansenPlx")
VOR_REGISTER_TIE(0070, VORIDrwSubscriber, VORENuvBansenSubscriber)

VORENuvBansenSubscriber::VORENuvBansenSubscriber() = default;
VORENuvBansenSubscriber::~VORENuvBansenSubscriber() = default;

HRESULT VORENuvBansenSubscriber::ChangeComponentState(ComponentState iFromState, ComponentState iToState,
                                                      const VORSysChangeComponentStateContext* iContext) {
  if (iToState == Active)
    Subscribe();
  else
    Unsubscribe();
  // The caller gets the base class's result; what Subscribe or Unsubscribe returned is not passed
  // on.
  return VOREventSubscriber::ChangeComponentState(iFromState, iToState, iContext);
}

bool VORENuvBansenSubscriber::IsSubscribed() { return _subscribed != 0; }
HRESULT VORENuvBansenSubscriber::Reserved() { return S_OK; }

HRESULT VORENuvBansenSubscriber::Subscribe() {
  if (IsSubscribed()) return S_OK;
  // Set before _Register runs, so a Subscribe that arrives while the observers are being added
  // returns at once.
  _subscribed = 1;
  HRESULT result = _Register();
  if (FAILED(result)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // No owner side yet: the next Subscribe tries again.
  if (result == S_FALSE) _subscribed = 0;
  return S_OK;
}

// Clears the flag only: the observers stay registered and are still notified. The next Subscribe
// finds _registered set and just raises the flag again.
HRESULT VORENuvBansenSubscriber::Unsubscribe() {
  _subscribed = 0;
  return S_OK;
}

// Gives S_OK when the observers are in place, now or from an earlier call, S_FALSE when the grid
// has no owner adapter yet, and E_UNEXPECTED when a required interface is missing or an observer
// is refused.
HRESULT VORENuvBansenSubscriber::_Register() {
  if (_registered) return S_OK;
  VORIMelBansenPriv_var grid(this);
  if (!grid) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMelBansenOwnerPriv_var adapter(grid->GetOwner());
  if (!adapter) return S_FALSE;
  VORIPlxClipping_var clipping(adapter->GetClipping());
  VORIDftViewPositioning_var positioning(adapter->GetViewPositioning());
  VORIMel2DBoxAutoObservable_var box(adapter->Get2DBoxAuto());
  VORIViewPlaneObservable_var viewPlane(adapter->GetViewPlaneObject());
  // Set only once the owner adapter is found, so a call that ended in S_FALSE can be repeated in
  // full.
  _registered = 1;
  // The delete callback comes before the observers, so those already added are taken off at
  // deletion even if a later step returns early.
  if (VORISpecEvents_var events = VORISpecEvents_var(this))
    _deleteCallback = AddCallback(this, GetImpl(), events->GetDeleteEventName(),
                                  VOR_CALLBACK(&VORENuvBansenSubscriber::OnGridDelete), nullptr);

  // Viewpoint events are optional: an adapter without this interface is passed over without an
  // error.
  if (VORIDftVPListenable_var listenable = VORIDftVPListenable_var(adapter)) {
    VORIDftVPListener_var listener(this);
    if (!listener) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    listenable->AddVPListener(listener);
    _listenable = VORBaseUnknown_WR(listenable);
  }
  VORIDftViewPositioningObserver_var positioningObserver(this);
  // Positioning is the one source that must exist; a null box, clipping or view plane is simply
  // skipped below.
  if (!positioningObserver || !positioning) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(positioning->AddPositioningObserver(positioningObserver))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Stored only after the add succeeded, as with the sources below, so _Unregister never removes
  // an observer that was not added.
  _positioning = VORBaseUnknown_WR(positioning);
  if (box) {
    VORIMel2DBoxAutoObserver_var observer(this);
    if (!observer) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    if (FAILED(box->Add2DBoxAutoObserver(observer))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    _box = VORBaseUnknown_WR(box);
  }
  if (clipping) {
    VORIPlxClippingObserver_var observer(this);
    if (!observer) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    if (FAILED(clipping->AddClipObserver(observer))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    _clipping = VORBaseUnknown_WR(clipping);
  }
  if (viewPlane) {
    VORIViewPlaneObserver_var observer(this);
    if (!observer) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    if (FAILED(viewPlane->AddViewPlaneObserver(observer))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    _viewPlane = VORBaseUnknown_WR(viewPlane);
  }
  return S_OK;
}

void VORENuvBansenSubscriber::OnGridDelete(VORBaseUnknown*, const char*, void*, void*, int) {
  // The registries may hold the last references on the grid's observers.
  VORBaseUnknown_var keep(GetImpl());
  // An id of 0 means that no callback is set.
  if (_deleteCallback) RemoveCallback(this, GetImpl(), _deleteCallback);
  _deleteCallback = 0;
  _Unregister();
}

// Takes each observer off the object it was added to and skips references that are empty.
// _registered stays set, so a later Subscribe does not attach a deleted grid again.
void VORENuvBansenSubscriber::_Unregister() {
  if (VORIDftVPListenable_var listenable = VORIDftVPListenable_var(_listenable.Get()))
    listenable->RemoveVPListener(VORIDftVPListener_var(this));
  if (VORIDftViewPositioning_var positioning = VORIDftViewPositioning_var(_positioning.Get()))
    positioning->RemovePositioningObserver(VORIDftViewPositioningObserver_var(this));
  if (VORIMel2DBoxAutoObservable_var box = VORIMel2DBoxAutoObservable_var(_box.Get()))
    box->Remove2DBoxAutoObserver(VORIMel2DBoxAutoObserver_var(this));
  if (VORIPlxClipping_var clipping = VORIPlxClipping_var(_clipping.Get()))
    clipping->RemoveClipObserver(VORIPlxClippingObserver_var(this));
  if (VORIViewPlaneObservable_var viewPlane = VORIViewPlaneObservable_var(_viewPlane.Get()))
    viewPlane->RemoveViewPlaneObserver(VORIViewPlaneObserver_var(this));
  _listenable = _positioning = _box = _clipping = _viewPlane = VORBaseUnknown_WR();
  _subscribed = 0;
}
