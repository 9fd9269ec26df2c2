/*
 * Turns the stored kind into one call on the observer. Kinds 0 and 1 pass just the first filter,
 * kind 2 the whole list, and the value goes out with deletions alone. An empty list is refused
 * beforehand, so index 1 exists.
 */
#include "VORVisuFilterFactoryOperation.h"

#include "VORIFiltersObserver.h"
#include "VORSysLog.h"

HRESULT VORVisuFilterFactoryOperation::Invoke(VORBaseUnknown* iListener) {
  if (_filters.Size() == 0) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORIFiltersObserver_var observer(iListener);
  if (!observer) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The observer's own answer is not looked at.
  switch (_kind) {
    case 0:
      observer->OnFilterAdded(_sender, _filters[1]);
      return S_OK;
    case 1:
      observer->OnFilterDeleted(_sender, _filters[1], _value);
      return S_OK;
    case 2:
      observer->OnFiltersReordered(_sender, _filters);
      return S_OK;
    default:
      VOR_ASSERT_MESSAGE("Invalid value!");
      return E_FAIL;
  }
}
