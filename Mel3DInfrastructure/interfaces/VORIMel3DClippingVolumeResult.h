// The stored mesh of a clipping volume.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMel3DClippingVolumeResult;

class VOR_EXPORT VORIMel3DClippingVolumeResult : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClippingVolumeResult)
};
VOR_DECLARE_HANDLE(VORIMel3DClippingVolumeResult)
