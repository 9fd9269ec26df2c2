// The pairs of points of a list that lie within a reach of each other on both axes, found through a grid of
// cells twice the reach wide (or, where the reach is too small beside the coordinates for such a grid, by a
// sweep along x) instead of comparing every two points.
#pragma once
#include <functional>
#include <vector>

#include "VORMath2D.h"

class VOR_EXPORT VORMathNearPairs {
 public:
  // Calls the visitor with the 0-based indices (first below second) of every two finite points whose x and y
  // each differ by at most the reach, until the visitor answers true; answers whether it did. A reach that is
  // negative or not a number finds nothing.
  static bool Find(const std::vector<VORMathPoint2D>& iPoints, double iReach,
                   const std::function<bool(int, int)>& iVisitor);

 private:
  static bool FindInGrid(const std::vector<VORMathPoint2D>& iPoints, double iReach,
                         const std::function<bool(int, int)>& iVisitor);
  static bool FindBySweep(const std::vector<VORMathPoint2D>& iPoints, double iReach,
                          const std::function<bool(int, int)>& iVisitor);
};
