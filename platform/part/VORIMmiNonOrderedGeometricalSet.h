// A geometrical set whose features keep no order of creation.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMmiNonOrderedGeometricalSet : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMmiNonOrderedGeometricalSet)
};
VOR_DECLARE_HANDLE(VORIMmiNonOrderedGeometricalSet)
