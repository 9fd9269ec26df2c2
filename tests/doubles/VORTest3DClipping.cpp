#include "VORTest3DClipping.h"

#include "VORClassMacros.h"

// The late types of the 3D clipping tests' hosts and of the volume tests' view and clipping feature.
VOR_IMPLEMENT_CLASS(VORTest3DClipping, DataExtension, VORIMel3DClipping, "Test3DClipping", "Untolerated3DClipping",
                    "VolumeTestView", "VolumeTestClipping")
VOR_REGISTER_BOA(0901, VORIMel3DClipping, VORTest3DClipping)

VORTest3DClipping* VORTest3DClipping::Of(const VORBaseUnknown_var& iClipping) {
  VORIMel3DClipping_var clipping(iClipping._raw());
  return static_cast<VORTest3DClipping*>(clipping._raw());
}

HRESULT VORTest3DClipping::SetActivation(bool iActive) {
  if (iActive && breakoutActive) return E_FAIL;
  if (refusals > 0 && ++calls == refuseCall) {
    --refusals;
    refuseCall += 1;
    return E_UNEXPECTED;
  }
  if (iActive != active) switches.push_back(iActive);
  active = iActive;
  return S_OK;
}
