// Box clipping as the 3D clipping feature keeps it.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMel3DBoxClippingPrivate;

class VOR_EXPORT VORIMel3DBoxClippingPrivate : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DBoxClippingPrivate)
};
VOR_DECLARE_HANDLE(VORIMel3DBoxClippingPrivate)
