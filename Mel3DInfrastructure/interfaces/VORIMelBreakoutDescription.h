// A breakout: a closed profile cut down to a depth.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelBreakoutDescription;

class VOR_EXPORT VORIMelBreakoutDescription : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBreakoutDescription)
};
VOR_DECLARE_HANDLE(VORIMelBreakoutDescription)
