// Chains a sketch's lines end to end into one polyline: each pass attaches the first remaining line that has an
// end within the tolerance of the chain's head or tail, found through a grid of the line ends instead of a scan.
#pragma once
#include <vector>

#include "VORMath2D.h"

class VORPlxLineChain {
 public:
  struct Line {
    VORMathPoint2D first, second;
  };
  // S_OK with one point more than there are lines, in chain order; E_FAIL when a pass attaches no line (the
  // points are then those chained so far).
  static HRESULT Chain(const std::vector<Line>& iLines, double iTolerance, std::vector<VORMathPoint2D>& oPoints);
};
