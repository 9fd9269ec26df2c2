// Marks the geometrical sets that keep no order.
#pragma once
#include "VORIMmiNonOrderedGeometricalSet.h"

class VOR_EXPORT VOREPrtNonOrderedGeometricalSet : public VORIMmiNonOrderedGeometricalSet {
  VOR_DECLARE_CLASS(VOREPrtNonOrderedGeometricalSet)
};
