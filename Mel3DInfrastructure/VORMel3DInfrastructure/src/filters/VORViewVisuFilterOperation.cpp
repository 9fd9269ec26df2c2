/*
 * Calls the stored listener method with the sender and filter; a listener lacking the interface
 * gives E_UNEXPECTED, while a delivered notice gives S_OK.
 */
#include "VORViewVisuFilterOperation.h"

#include "VORSysLog.h"

HRESULT VORViewVisuFilterOperation::Invoke(VORBaseUnknown* iListener) {
  if (!_sender || !_filter || !iListener || !_method) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIPlxViewVisuFilterListener_var listener(iListener);
  if (!listener) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The listener's own answer is not looked at.
  (static_cast<VORIPlxViewVisuFilterListener*>(listener)->*_method)(_sender, _filter);
  return S_OK;
}
