/*
 * Manages the grid of one view and tells observers what happens to it. Operations on the grid go
 * through GetBansen: setters pass 1 and may create the grid, readers pass 0 and only look for it.
 * Changes of the WOS or show mode, update requests and moves then go to _Notify, which builds one
 * notification and hands it to the listeners in _observers. Label, axis and 2D box properties are
 * forwarded to the grid by two macros, with no notice sent from here. Once OnViewDeleted has run,
 * _ViewGone holds and GetBansen answers null.
 */
#include "VOREMelBansenOwner.h"

#include "VORIContainer.h"
#include "VORIDrwSubscriber.h"
#include "VORIMelBansenOwnerObservable.h"
#include "VORIMelBansenOwnerObserver.h"
#include "VORIMelBansenOwnerPriv.h"
#include "VORIMelBansenPriv.h"
#include "VORIMelPosition3D.h"
#include "VORISpecObject.h"
#include "VORMelBansenToolbox.h"
#include "VORMelContextualLinkServices.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMelBansenOwner, DataExtension, VORIMelBansenOwner, "ViewPlx", "SectionPlx",
                    "PCCMemNUVViewInstance", "PCCMemLocationPlanViewInstance", "PCCMemMBDViewInstance",
                    "PCCMemNUVCaptureInstance")
VOR_REGISTER_BOA(0063, VORIMelBansenOwner, VOREMelBansenOwner)
VOR_REGISTER_TIE(0064, VORIMelBansenProperties, VOREMelBansenOwner)
VOR_REGISTER_TIE(0065, VORIMelBansenOwnerObservable, VOREMelBansenOwner)

namespace {
// The constructor of the notification checks the range from ShowModeSet to BansenMove, so these
// two must stay the first and last values. A new kind needs a case in Invoke too.
enum BansenOwnerNotificationKind { ShowModeSet = 0, UpdateRequest = 1, WOSRemoved = 2, WOSSet = 3, BansenMove = 4 };

// One notice, built on the stack for one dispatch.
class VORMelBansenOwnerNotification : public VOROvoInvokeOperation {
 public:
  // iTransfo is read for BansenMove alone. The checks here only assert; Invoke keeps its own
  // default branch for a kind out of range, such as 5.
  VORMelBansenOwnerNotification(VORBaseUnknown* iSender, int iKind, VORIMelBansenOwner::BansenTransfoKind iTransfo)
      : _sender(iSender), _kind(iKind), _transfo(iTransfo) {
    if (!_sender) VOR_ASSERT_MESSAGE("iSender invalid");
    if (_kind < ShowModeSet || _kind > BansenMove) VOR_ASSERT_MESSAGE("wrong operation constructor");
  }
  ~VORMelBansenOwnerNotification() override { _sender = nullptr; }

  // Called for a listener during the dispatch: the kind chooses the observer method, and the view
  // is passed as the sender. A listener without the observer interface gets E_UNEXPECTED.
  HRESULT Invoke(VORBaseUnknown* iListener) override {
    VORIMelBansenOwnerObserver_var observer(iListener);
    if (!observer) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    switch (_kind) {
      case ShowModeSet: observer->OnSetBansenShowMode(_sender); break;
      case UpdateRequest: observer->OnUpdateBansen(_sender); break;
      case WOSRemoved: observer->OnDisableBansen(_sender); break;
      case WOSSet: observer->OnEnableBansen(_sender); break;
      case BansenMove: observer->OnMoveBansen(_sender, _transfo); break;
      default:
        VOR_ASSERT_MESSAGE("Invalid enum value!");
        return E_FAIL;
    }
    return S_OK;
  }

 private:
  // Not counted: the sender outlives the dispatch it starts.
  VORBaseUnknown* _sender;
  int _kind;
  VORIMelBansenOwner::BansenTransfoKind _transfo;
};
}  // namespace

VOREMelBansenOwner::VOREMelBansenOwner() = default;

// The subscriber was built with this owner's pointer, so the callback has to go before the owner
// does. After OnViewDeleted the callback is 0 and is not removed a second time.
VOREMelBansenOwner::~VOREMelBansenOwner() {
  if (_deleteCallback && _deleteSubscriber) RemoveCallback(_deleteSubscriber, GetImpl(0), _deleteCallback);
}

// Either sign is enough: the flag left by OnViewDeleted, or an implementation that has already
// become null.
bool VOREMelBansenOwner::_ViewGone() const { return _viewDeleted || GetImpl(0)->IsNull(); }

// Registers for the delete event of the view, at most once: a callback that is not 0 ends the call
// at once. When a step fails nothing is reported, and the next AddObserver tries again with the
// subscriber already made, if there is one.
void VOREMelBansenOwner::_WatchViewDeletion() {
  if (_deleteCallback) return;
  VORISpecEvents_var events(GetImpl(0));
  if (!events) return;
  if (!_deleteSubscriber) _deleteSubscriber.Attach(new (std::nothrow) VORMelBansenOwnerDeleteSubscriber(this));
  if (!_deleteSubscriber) return;
  _deleteCallback = AddCallback(_deleteSubscriber, GetImpl(0), events->GetDeleteEventName(),
                                VOR_CALLBACK(&VORMelBansenOwnerDeleteSubscriber::OnDelete), nullptr);
}

// Order matters here. The callback is removed first and its number cleared, the grid is hidden
// while GetBansen still works, and the flag is set before the notice, so an observer that calls
// back already finds the view gone. The flag also makes a second call do nothing.
void VOREMelBansenOwner::OnViewDeleted() {
  if (_viewDeleted) return;
  if (_deleteCallback && _deleteSubscriber) RemoveCallback(_deleteSubscriber, GetImpl(0), _deleteCallback);
  _deleteCallback = 0;
  // The grid of a deleted view is shown no more, and the window recomputes without it.
  if (VORIMelBansenOwnerPriv_var adapter = VORIMelBansenOwnerPriv_var(this)) adapter->HideBansen();
  _viewDeleted = true;
  _Notify(WOSRemoved);
}

// Kinds other than BansenMove leave iTransfo at its default, NoTransfo.
void VOREMelBansenOwner::_Notify(int iKind, BansenTransfoKind iTransfo) {
  VORMelBansenOwnerNotification notification(GetImpl(0), iKind, iTransfo);
  _observers.InvokeClients(&notification, 0);
}

// ---- The grid ------------------------------------------------------------------------------------------------

VORBaseUnknown_var VOREMelBansenOwner::GetBansen(int iCreate) {
  // Finds, checks or creates the grid and binds it to this view. A null answer means that the view
  // is gone, that the adapter or an interface of the grid is missing, or, with iCreate 0, that
  // there is simply no grid yet.
  if (_ViewGone()) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // The view's observables hold a deleted grid alive: it is gone all the same once out of its container.
  if (VORBaseUnknown_var bound = _bansen.Get()) {
    VORISpecObject_var feature(bound);
    VORIContainer_var container;
    if (feature) container.Attach(feature->GetFeatContainer());
    if (container) return bound;
    // The binding is dropped and the search below starts afresh, so a grid that was deleted can be
    // replaced by another one.
    _bansen = nullptr;
  }
  VORIMelBansenOwnerPriv_var adapter(this);
  if (!adapter) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var grid = adapter->GetBansen();
  // An existing grid is always preferred; creation comes only when none was found and the caller
  // asked for it.
  if (!grid && iCreate) grid = adapter->CreateAndStoreBansen(nullptr);
  VORIMelBansenPriv_var priv(grid);
  if (!priv) return nullptr;
  // The grid needs its owner before anyone uses it: the default 2D box, for one, asks the owner
  // for the view plane.
  priv->SetOwner(VORBaseUnknown_var(this));
  VORIDrwSubscriber_var subscriber(grid);
  if (!subscriber) {
    // Left unbound: the next call tries again.
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  subscriber->Subscribe();
  // Bound last, after Subscribe, so later calls return at the top and do not subscribe the same
  // grid again.
  _bansen = grid;
  return grid;
}

// Looks without creating, though finding a grid for the first time also binds and subscribes it.
bool VOREMelBansenOwner::HasBansen() { return static_cast<bool>(GetBansen(0)); }

// Makes iWOS the working support of the grid, creating the grid if needed. Observers hear of it
// only after the write has succeeded.
HRESULT VOREMelBansenOwner::SetWOS(const VORBaseUnknown_var& iWOS) {
  if (!iWOS) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMelBansenPriv_var grid(GetBansen(1));
  if (!grid) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var current = GetWOS(false);
  // Setting the WOS that is already there succeeds without a write or a notice, which spares the
  // observers a needless update.
  if (current && iWOS->IsEqual(current)) return S_OK;
  if (!VORIMelBansenOwnerPriv_var(this)) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(grid->SetWOS(iWOS))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _Notify(WOSSet);
  return S_OK;
}

// Null stands both for no grid and for a grid without a WOS.
VORBaseUnknown_var VOREMelBansenOwner::GetWOS(unsigned char iResolve) {
  VORIMelBansenPriv_var grid(GetBansen(0));
  return grid ? grid->GetWOS(iResolve) : VORBaseUnknown_var();
}

HRESULT VOREMelBansenOwner::RemoveWOS() {
  if (_ViewGone()) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMelBansenPriv_var grid(GetBansen(0));
  // Nothing to remove is no error: S_FALSE, and no notice goes out.
  if (!grid || !grid->GetWOS(false)) return S_FALSE;
  if (FAILED(grid->SetWOS(nullptr))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _Notify(WOSRemoved);
  return S_OK;
}

// Asks for the grid with creation, so even hiding makes a grid when there is none.
HRESULT VOREMelBansenOwner::SetBansenShowMode(unsigned char iShown) {
  VORIMelBansenPriv_var grid(GetBansen(1));
  if (!grid) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  HRESULT result = grid->SetShown(iShown != 0);
  _Notify(ShowModeSet);
  return result;
}

// A view without a grid reads as not shown, and none is created to find out.
bool VOREMelBansenOwner::GetBansenShowMode() {
  VORIMelBansenPriv_var grid(GetBansen(0));
  return grid && grid->IsShown();
}

// Enabled means that a WOS is set and that the adapter accepts it as valid; with no WOS the
// adapter is not asked.
bool VOREMelBansenOwner::IsBansenEnabled() {
  VORBaseUnknown_var wos = GetWOS(false);
  if (!wos) return false;
  VORIMelBansenOwnerPriv_var adapter(this);
  if (!adapter) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  return adapter->IsWoSValid(wos);
}

// Gets the plane from the position of the adapter's view plane object. oPlane is written only on
// success.
HRESULT VOREMelBansenOwner::GetViewPlane(VORMathPlane& oPlane) {
  if (_ViewGone()) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMelBansenOwnerPriv_var adapter(this);
  if (!adapter) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMelPosition3D_var position(adapter->GetViewPlaneObject());
  if (!position) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORMathPlane* plane = nullptr;
  // The plane comes back as an allocated object that this method must delete on each way out.
  // Deleting a null pointer does nothing, so the failure branch needs no test.
  if (FAILED(position->GetPositionPlane(plane))) {
    delete plane;
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (!plane) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!plane->IsValid()) {
    delete plane;
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oPlane = *plane;
  delete plane;
  return S_OK;
}

// The grid's answer is passed on as it is, S_FALSE included, so a caller that needs the plane
// compares with S_OK.
HRESULT VOREMelBansenOwner::GetWOSPlane(VORMathPlane& oPlane) {
  VORIMelBansenPriv_var grid(GetBansen(0));
  if (!grid) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return grid->GetWOSPlane(oPlane);
}

// Changes nothing itself: the work is left to the observers that receive OnUpdateBansen.
HRESULT VOREMelBansenOwner::UpdateBansen() {
  if (_ViewGone()) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  _Notify(UpdateRequest);
  return S_OK;
}

// Only passes the kind of move on to the observers through OnMoveBansen; no grid is needed or
// created.
HRESULT VOREMelBansenOwner::MoveBansen(BansenTransfoKind iKind) {
  if (_ViewGone()) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  _Notify(BansenMove, iKind);
  return S_OK;
}

// Answers a copy of the WOS descriptor whose leaf is the set that holds the WOS, in place of the
// WOS itself. The grid's own descriptor is only read. Null is answered when there is no WOS, or
// when it is not given as a descriptor.
PLMIOmbVirtualObjectDescriptor_var VOREMelBansenOwner::DuplicateExternalWOS() {
  PLMIOmbVirtualObjectDescriptor_var descriptor(GetWOS(false));
  if (!descriptor) return nullptr;
  PLMIOmbVirtualObjectDescriptor_var copy = VORMelContextualLinkServices::DuplicateVOD(descriptor);
  if (!copy) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var leaf;
  descriptor->GetLeafObject(leaf);
  if (!leaf) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var set;
  // The toolbox asserts when the WOS lies in no set; the copy is then answered as it is.
  if (FAILED(VORMelBansenToolbox::GetWosSet(leaf, set)) || !set) return copy;
  copy->SetLeafObject(set->GetImpl(0));
  // Changing the leaf can leave the copy inconsistent, so it is checked before it is handed out.
  if (FAILED(copy->CheckDescriptor())) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  return SUCCEEDED(copy->CheckDescriptor()) ? copy : PLMIOmbVirtualObjectDescriptor_var();
}

// ---- Observers -----------------------------------------------------------------------------------------------

HRESULT VOREMelBansenOwner::AddObserver(const VORBaseUnknown_var& iObserver) {
  if (!iObserver) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The deletion watch starts with the first observer. If it cannot be set up, the observer is
  // still added.
  _WatchViewDeletion();
  return _observers.AddListener(iObserver);
}

HRESULT VOREMelBansenOwner::RemoveObserver(const VORBaseUnknown_var& iObserver) {
  if (!iObserver) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return _observers.RemoveListener(iObserver);
}

// ---- Display properties, forwarded to the grid ---------------------------------------------------------------

namespace {
// The grid's properties; a setter creates the grid first and asserts when there is none.
VORIMelBansenProperties_var PropertiesForSetting(VOREMelBansenOwner* iOwner) {
  VORIMelBansenProperties_var properties(iOwner->GetBansen(1));
  if (!properties) VOR_ASSERT_NULL_HANDLER();
  return properties;
}
// Neither creates a grid nor asserts when there is none, since reading from a view without a grid
// is a normal case.
VORIMelBansenProperties_var PropertiesForReading(VOREMelBansenOwner* iOwner) {
  return VORIMelBansenProperties_var(iOwner->GetBansen(0));
}
}  // namespace

// Expands to the whole body of a setter. The grid may be created on the way, and E_UNEXPECTED is
// answered when there is still none.
#define VOR_BANSEN_SET(Call)                                              \
  VORIMelBansenProperties_var properties = PropertiesForSetting(this);   \
  return properties ? properties->Call : E_UNEXPECTED;
// Expands to the whole body of a getter. Without a grid it answers S_FALSE for a living view and
// E_UNEXPECTED for one that is gone; the output argument is then left untouched.
#define VOR_BANSEN_GET(Call)                                              \
  VORIMelBansenProperties_var properties = PropertiesForReading(this);   \
  return properties ? properties->Call : _ViewGone() ? E_UNEXPECTED : S_FALSE;

HRESULT VOREMelBansenOwner::SetHLabelPosition(int iPosition) { VOR_BANSEN_SET(SetHLabelPosition(iPosition)) }
HRESULT VOREMelBansenOwner::GetHLabelPosition(int& oPosition) { VOR_BANSEN_GET(GetHLabelPosition(oPosition)) }
HRESULT VOREMelBansenOwner::SetVLabelPosition(int iPosition) { VOR_BANSEN_SET(SetVLabelPosition(iPosition)) }
HRESULT VOREMelBansenOwner::GetVLabelPosition(int& oPosition) { VOR_BANSEN_GET(GetVLabelPosition(oPosition)) }
HRESULT VOREMelBansenOwner::SetLabelPositioningMode(int iMode) { VOR_BANSEN_SET(SetLabelPositioningMode(iMode)) }
HRESULT VOREMelBansenOwner::GetLabelPositioningMode(int& oMode) { VOR_BANSEN_GET(GetLabelPositioningMode(oMode)) }
HRESULT VOREMelBansenOwner::SetLabelGAS(const VORMelBansenLabelGAS& iGAS) { VOR_BANSEN_SET(SetLabelGAS(iGAS)) }
// Goes through the reading path, because creating a grid just to clear a value on it would be
// pointless.
void VOREMelBansenOwner::UnsetLabelGAS() {
  if (VORIMelBansenProperties_var properties = PropertiesForReading(this)) properties->UnsetLabelGAS();
}
HRESULT VOREMelBansenOwner::GetLabelGAS(VORMelBansenLabelGAS& oGAS) { VOR_BANSEN_GET(GetLabelGAS(oGAS)) }
HRESULT VOREMelBansenOwner::SetLabelFontName(const VORUnicodeString& iName) { VOR_BANSEN_SET(SetLabelFontName(iName)) }
HRESULT VOREMelBansenOwner::GetLabelFontName(VORUnicodeString& oName) { VOR_BANSEN_GET(GetLabelFontName(oName)) }
HRESULT VOREMelBansenOwner::SetLabelHeight(double iHeight) { VOR_BANSEN_SET(SetLabelHeight(iHeight)) }
// Catches integer arguments: SetLabelHeight(3) lands here and fails, while SetLabelHeight(3.0)
// reaches the grid.
HRESULT VOREMelBansenOwner::SetLabelHeight(int) {
  VOR_ASSERT_MESSAGE("use SetLabelHeight(double iHeight");
  return E_FAIL;
}
HRESULT VOREMelBansenOwner::GetLabelHeight(double& oHeight) { VOR_BANSEN_GET(GetLabelHeight(oHeight)) }
HRESULT VOREMelBansenOwner::GetLabelHeight(int&) {
  VOR_ASSERT_MESSAGE("use GetLabelHeight(double &oHeight");
  return E_FAIL;
}
HRESULT VOREMelBansenOwner::SetAxisShown(unsigned char iShown) { VOR_BANSEN_SET(SetAxisShown(iShown)) }
HRESULT VOREMelBansenOwner::GetAxisShown(unsigned char& oShown) { VOR_BANSEN_GET(GetAxisShown(oShown)) }
HRESULT VOREMelBansenOwner::Set2DBoxAutoMode(unsigned char iAuto) { VOR_BANSEN_SET(Set2DBoxAutoMode(iAuto)) }
HRESULT VOREMelBansenOwner::Get2DBoxAutoMode(unsigned char& oAuto) { VOR_BANSEN_GET(Get2DBoxAutoMode(oAuto)) }
HRESULT VOREMelBansenOwner::Set2DBox(const VORMathPoint2D& iMin, const VORMathPoint2D& iMax) {
  VOR_BANSEN_SET(Set2DBox(iMin, iMax))
}
// Takes the setter path, so it creates the grid when there is none, unlike UnsetLabelGAS.
HRESULT VOREMelBansenOwner::Unset2DBox() { VOR_BANSEN_SET(Unset2DBox()) }
HRESULT VOREMelBansenOwner::Get2DBox(VORMathPoint2D& oMin, VORMathPoint2D& oMax) { VOR_BANSEN_GET(Get2DBox(oMin, oMax)) }
HRESULT VOREMelBansenOwner::Set2DBoxOverrun(double iOverrun) { VOR_BANSEN_SET(Set2DBoxOverrun(iOverrun)) }
HRESULT VOREMelBansenOwner::Get2DBoxOverrun(double& oOverrun) { VOR_BANSEN_GET(Get2DBoxOverrun(oOverrun)) }
