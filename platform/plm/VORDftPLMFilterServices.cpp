/*
 * Reads the filtered root through the filter interface; an object without that interface gives
 * E_FAIL and an empty root.
 */
#include "VORDftPLMFilterServices.h"

#include "VORIWSPPVS.h"

HRESULT VORDftPLMFilterServices::FindFilteredRoot(const VORBaseUnknown* iFilter, VORBaseUnknown_var& oRoot) {
  oRoot = nullptr;
  VORIWSPPVS_var filter(iFilter);
  if (!filter) return E_FAIL;
  return filter->GetFilteredRoot(oRoot);
}
