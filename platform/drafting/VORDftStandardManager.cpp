/*
 * Hands out the default standard; the output is assigned before the test, so failure also clears
 * the caller's old handle.
 */
#include "VORDftStandardManager.h"

VOR_IMPLEMENT_CLASS(VORDftStandardManager, Implementation, VORIDftStandardManager)

VORDftStandardManager::VORDftStandardManager() = default;
VORDftStandardManager::~VORDftStandardManager() = default;

HRESULT VORDftStandardManager::GetDefaultStandard(VORIDftStandard_var& oStandard) {
  oStandard = _default;
  return _default ? S_OK : E_FAIL;
}
