// Geometric tests of the drafting modeler on 2D polygons and their edges.
#pragma once
#include "VORListValVORMathPoint2D.h"
#include "VORTypes.h"

class VOR_EXPORT VORMelGeometryToolbox {
 public:
  // Non-zero when the two edges meet or pass closer than the tolerance. An edge made by
  // VORMathLine2D::Segment is bounded, any other line is unbounded. Edges that are not finite answer 1:
  // nothing can be proved about them.
  static int TestPolygonEdgesIntersection(const VORMathLine2D& iEdge1, const VORMathLine2D& iEdge2,
                                          double iTolerance);
  // Non-zero when the closed polygon through the points (the last joined to the first) is simple within the
  // tolerance: at least three finite points, no edge shorter than the tolerance, no two edges that are not
  // neighbours within the tolerance of each other, no edge folding back over its neighbour.
  static int TestSimplePolygon(const VORListValVORMathPoint2D& iPoints, double iTolerance);
};
