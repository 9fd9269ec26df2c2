// Private services of a 3D clipping.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMel3DClippingPrivate;

class VOR_EXPORT VORIMel3DClippingPrivate : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClippingPrivate)
};
VOR_DECLARE_HANDLE(VORIMel3DClippingPrivate)
