// The breakouts of a 3D clipping.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelBreakoutClippingManager;

class VOR_EXPORT VORIMelBreakoutClippingManager : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBreakoutClippingManager)
};
VOR_DECLARE_HANDLE(VORIMelBreakoutClippingManager)
