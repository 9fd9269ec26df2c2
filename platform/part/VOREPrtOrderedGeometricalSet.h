// Marks the geometrical sets that follow the order of creation.
#pragma once
#include "VORIMmiOrderedGeometricalSet.h"

class VOR_EXPORT VOREPrtOrderedGeometricalSet : public VORIMmiOrderedGeometricalSet {
  VOR_DECLARE_CLASS(VOREPrtOrderedGeometricalSet)
};
