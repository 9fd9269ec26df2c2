// The stored description of a 3D object used as a clipping volume.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMel3DClippingSpaceObjectDescription;

class VOR_EXPORT VORIMel3DClippingSpaceObjectDescription : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClippingSpaceObjectDescription)
};
VOR_DECLARE_HANDLE(VORIMel3DClippingSpaceObjectDescription)
