// Box clipping of a host object: a box of four points and its activation.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMel3DBoxClipping;

class VOR_EXPORT VORIMel3DBoxClipping : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DBoxClipping)
};
VOR_DECLARE_HANDLE(VORIMel3DBoxClipping)
