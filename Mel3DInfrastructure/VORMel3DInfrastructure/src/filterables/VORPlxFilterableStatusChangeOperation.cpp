/*
 * Tells one listener the sender with its old and new status. A null sender or listener, or one
 * without the listener interface, gives E_UNEXPECTED.
 */
#include "VORPlxFilterableStatusChangeOperation.h"

#include "VORIPlxVisuFilterableListener.h"
#include "VORSysLog.h"

HRESULT VORPlxFilterableStatusChangeOperation::Invoke(VORBaseUnknown* iListener) {
  if (!_sender || !iListener) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIPlxVisuFilterableListener_var listener(iListener);
  if (!listener) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The listener's own answer is not looked at.
  listener->OnFilterableStatusChange(_sender, _old, _new);
  return S_OK;
}
