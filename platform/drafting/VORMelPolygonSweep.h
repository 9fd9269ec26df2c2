// Whether two edges of a closed polygon that are not neighbours meet or pass within a tolerance, found by
// sweeping over the vertices in order instead of comparing every two edges.
#pragma once
#include <vector>

#include "VORMath2D.h"

class VOR_EXPORT VORMelPolygonSweep {
 public:
  // The points are finite, no edge is shorter than the tolerance (nor of zero length) and no edge folds back
  // over its neighbour: the caller has checked. Non-zero when two edges that are not neighbours are found for
  // which VORMelGeometryToolbox::TestPolygonEdgesIntersection answers non-zero with the tolerance.
  static int FindMeetingEdges(const std::vector<VORMathPoint2D>& iPoints, double iTolerance);
};
