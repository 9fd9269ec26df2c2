/*
 * Looks up the feature that absorbs another through one stored reference. Having none is no error:
 * the answer is S_OK with null.
 */
#include "VORPrtAbsorptionServices.h"

#include "VORMelAttrAccessToolbox.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPrtAbsorptionServices, Implementation, VORIMmiAbsorptionServices)

HRESULT VORPrtAbsorptionServices::GetAbsorbingFeature(VORBaseUnknown* iFeature, VORBaseUnknown_var& oAbsorbing) {
  oAbsorbing = nullptr;
  if (!iFeature) return E_INVALIDARG;
  VORMelAttrAccessToolbox::GetSpecObject(iFeature, "AbsorbedBy", oAbsorbing);
  return S_OK;
}
