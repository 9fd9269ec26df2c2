// A geometrical set whose features follow their order of creation; a later one may absorb an earlier one.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMmiOrderedGeometricalSet : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMmiOrderedGeometricalSet)
};
VOR_DECLARE_HANDLE(VORIMmiOrderedGeometricalSet)
