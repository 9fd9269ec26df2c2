/*
 * Combines the frame mini boxes of registered providers into one box and tells observers when the
 * set of providers changes. Observers and providers sit in two separate lists: the first observer
 * starts the object's mini box controller, if it has one, and the removal of the last stops it.
 * Box requests go through one shared union routine, which asks the providers again on each call. A
 * change to the provider list ends in a notice that carries only the sender, so observers must ask
 * for the new box themselves.
 */
#include "VORMel2DBoxAutoObservableAdapter.h"

#include "VORIDftFrameMiniBoxControllerStarter.h"
#include "VORSysLog.h"

namespace {
// One announcement of a change of a view's frame mini box; it holds its sender for its whole life.
class VORMelFrameMiniBoxChangedNotification : public VORMelInvokeOperation {
 public:
  explicit VORMelFrameMiniBoxChangedNotification(VORBaseUnknown* iSender) : _sender(iSender) {}
  ~VORMelFrameMiniBoxChangedNotification() override = default;

  // The flag belongs to this one notification: invoking it again from inside an observer's
  // callback gives S_FALSE, while a nested change sends its own notification and gets through.
  HRESULT Invoke(VORBaseUnknown* iListener) override {
    if (_dispatching) {
      VOR_ASSERT_BOOL();
      return S_FALSE;
    }
    VORIMel2DBoxAutoObserver_var observer(iListener);
    if (!observer) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    _dispatching = 1;
    observer->On2DBoxAutoChanged(_sender);
    _dispatching = 0;
    return S_OK;
  }

 private:
  // The one reference on the sender, released once, when the notification goes.
  VORBaseUnknown_var _sender;
  int _dispatching = 0;
};
}  // namespace

VORMel2DBoxAutoObservableAdapter::VORMel2DBoxAutoObservableAdapter() : _observers(nullptr), _providers(nullptr) {}

VORMel2DBoxAutoObservableAdapter::~VORMel2DBoxAutoObservableAdapter() {
  delete _cachedBox;
  _cachedBox = nullptr;
}

// S_FALSE means the object has no controller to drive. Both callers ignore the result, so
// registration succeeds whatever happens here.
HRESULT VORMel2DBoxAutoObservableAdapter::_StartOrStop(bool iStart) {
  VORIDftFrameMiniBoxControllerStarter_var starter(GetImpl(0));
  if (!starter) return S_FALSE;
  return iStart ? starter->Start() : starter->Stop();
}

HRESULT VORMel2DBoxAutoObservableAdapter::Add2DBoxAutoObserver(const VORIMel2DBoxAutoObserver_var& iObserver) {
  if (!iObserver) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  const int before = _observers.ListenerCount();
  _observers.AddListener(iObserver);
  const int after = _observers.ListenerCount();
  // The count tells whether the list took the observer: 0 to 1 starts the controller, 1 to 2 only
  // returns S_OK, and an unchanged count gives S_FALSE.
  if (after == before) return S_FALSE;
  if (before > 0) return S_OK;
  _StartOrStop(true);
  return S_OK;
}

HRESULT VORMel2DBoxAutoObservableAdapter::Remove2DBoxAutoObserver(const VORIMel2DBoxAutoObserver_var& iObserver) {
  if (!iObserver) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const int before = _observers.ListenerCount();
  if (before == 0) return S_FALSE;
  _observers.RemoveListener(iObserver);
  const int after = _observers.ListenerCount();
  if (after == before) return S_FALSE;
  // Only the step from 1 to 0 observers reaches the stop below.
  if (after > 0) return S_OK;
  _StartOrStop(false);
  return S_OK;
}

HRESULT VORMel2DBoxAutoObservableAdapter::AddFrameMiniBoxProvider(const VORBaseUnknown_var& iProvider) {
  VORIDftFrameMiniBoxProvider_var provider(iProvider);
  if (!provider) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(_providers.AddListener(provider))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Sent after the list has changed, so an observer that asks for the box in its callback already
  // gets the new provider's share.
  FireFrameMiniBoxChanged();
  return S_OK;
}

HRESULT VORMel2DBoxAutoObservableAdapter::RemoveFrameMiniBoxProvider(const VORBaseUnknown_var& iProvider) {
  VORIDftFrameMiniBoxProvider_var provider(iProvider);
  if (!provider) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(_providers.RemoveListener(provider))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  FireFrameMiniBoxChanged();
  return S_OK;
}

VOR2DBoundingBox* VORMel2DBoxAutoObservableAdapter::_UniteProviderBoxes(_BoxKind iKind,
                                                                        const VORMathTransformation* iTransformation) {
  if (_providers.ListenerCount() == 0) return nullptr;
  // A provider that asks this object for a box while being asked itself gets null instead of
  // endless recursion. The three kinds of box share the flag.
  if (_uniting) return nullptr;
  _uniting = true;
  VOR2DBoundingBox* result = nullptr;
  // The providers registered when the union starts, held while they are asked: one removed meanwhile still gives
  // its box.
  std::vector<VORBaseUnknown_var> providers;
  for (int i = 0; i < _providers.ListenerCount(); ++i) providers.push_back(_providers.Listener(i));
  for (const VORBaseUnknown_var& entry : providers) {
    VORIDftFrameMiniBoxProvider_var provider(entry);
    if (!provider) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    // A view registered as its own provider adds nothing.
    if (IsEqual(provider)) continue;
    // The transformation is read for the computed kind alone; the other two callers pass null.
    VOR2DBoundingBox* box = iKind == _BoxKind::Current    ? provider->GetFrameMiniBox()
                            : iKind == _BoxKind::Computed ? provider->ComputeFrameMiniBox(*iTransformation)
                                                          : provider->GetSectionCutFrameMiniBox();
    if (!box) continue;
    if (!result)
      result = new (std::nothrow) VOR2DBoundingBox(*box);
    else
      *result += *box;
    // Each provider's box is owned here once returned, and the result is a separate copy that the
    // caller must delete.
    delete box;
  }
  // Every path after the flag is set must reach this line; a return added inside the loop would
  // make all later requests answer null.
  _uniting = false;
  return result;
}

VOR2DBoundingBox* VORMel2DBoxAutoObservableAdapter::GetFrameMiniBox() {
  return _UniteProviderBoxes(_BoxKind::Current, nullptr);
}

VOR2DBoundingBox* VORMel2DBoxAutoObservableAdapter::ComputeFrameMiniBox(const VORMathTransformation& iTransformation) {
  return _UniteProviderBoxes(_BoxKind::Computed, &iTransformation);
}

VOR2DBoundingBox* VORMel2DBoxAutoObservableAdapter::GetSectionCutFrameMiniBox() {
  return _UniteProviderBoxes(_BoxKind::SectionCut, nullptr);
}

void VORMel2DBoxAutoObservableAdapter::FireFrameMiniBoxChanged() {
  delete _cachedBox;
  _cachedBox = nullptr;
  VORMelFrameMiniBoxChangedNotification notification(GetImpl(0));
  _observers.InvokeClients(&notification, 0);
}
