/*
 * Keeps the observers of a view's positioning and tells them of changes. Announce wraps the kind
 * of change in an operation, the observable hands its listeners to that operation, and Invoke
 * picks the observer method to call.
 */
#include "VORHostViewPositioning.h"

VOR_IMPLEMENT_CLASS(VORHostViewPositioning, Implementation, VORIDftViewPositioning)

namespace {
// Holds the sender without a reference, which is enough because the operation lives on the stack
// of the sender's own Announce call.
class PositioningChange : public VORMelInvokeOperation {
 public:
  PositioningChange(VORBaseUnknown* iSender, int iKind) : _sender(iSender), _kind(iKind) {}
  HRESULT Invoke(VORBaseUnknown* iListener) override {
    VORIDftViewPositioningObserver_var observer(iListener);
    if (!observer) return E_FAIL;
    if (_kind == 0) return observer->OnViewTranslated(_sender);
    if (_kind == 1) return observer->OnViewRotated(_sender);
    // Any kind other than 0 and 1 ends here, so 2 announces a scaling and so would 7.
    return observer->OnViewScaled(_sender);
  }

 private:
  VORBaseUnknown* _sender;
  int _kind;
};
}  // namespace

VORBaseUnknown_var VORHostViewPositioning::Create() {
  VORBaseUnknown_var handle;
  handle.Attach(new VORHostViewPositioning);
  return handle;
}

HRESULT VORHostViewPositioning::AddPositioningObserver(const VORIDftViewPositioningObserver_var& iObserver) {
  if (refuses || !iObserver) return E_FAIL;
  return _observers.AddListener(iObserver);
}

HRESULT VORHostViewPositioning::RemovePositioningObserver(const VORIDftViewPositioningObserver_var& iObserver) {
  // The refuses flag is not looked at here: an observer added before it was set can still be
  // removed.
  return iObserver ? _observers.RemoveListener(iObserver) : E_FAIL;
}

void VORHostViewPositioning::Announce(int iKind) {
  PositioningChange change(this, iKind);
  _observers.InvokeClients(&change, 0);
}
