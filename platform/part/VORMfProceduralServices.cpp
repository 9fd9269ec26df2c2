/*
 * Finds a feature's master by following one reference, a single step: a master's own master is not
 * looked for.
 */
#include "VORMfProceduralServices.h"

#include "VORMelAttrAccessToolbox.h"

HRESULT VORMfProceduralServices::GetMasterFeature(VORBaseUnknown* iFeature, int iMasterType, VORBaseUnknown_var& oMaster) {
  oMaster = nullptr;
  if (!iFeature || iMasterType != 0) return E_INVALIDARG;
  if (FAILED(VORMelAttrAccessToolbox::GetSpecObject(iFeature, "Master", oMaster)) || !oMaster) oMaster = iFeature;
  return S_OK;
}
