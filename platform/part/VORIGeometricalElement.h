// A wireframe or surface element of a part (a point, a curve, a surface).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIGeometricalElement : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIGeometricalElement)
};
VOR_DECLARE_HANDLE(VORIGeometricalElement)
