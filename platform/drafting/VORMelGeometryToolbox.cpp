/*
 * Decides whether two edges meet or come too close, and whether a closed polygon is simple. The
 * edge test picks a method by which edges are bounded, looking for real contact first and
 * comparing distances after. The polygon test runs from cheap to costly: points, edge lengths,
 * neighbour edges, then a sweep over the other pairs. That order matters, since the sweep relies
 * on the earlier checks having passed.
 */
#include "VORMelGeometryToolbox.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "VORMelPolygonSweep.h"

namespace {
// Sign of the turn a -> b -> c; exact for coordinates whose products are exact, which is what the callers'
// small polygons are.
double Orientation(const VORMathPoint2D& iA, const VORMathPoint2D& iB, const VORMathPoint2D& iC) {
  return (iB - iA) ^ (iC - iA);
}

int Sign(double iValue) { return iValue > 0.0 ? 1 : iValue < 0.0 ? -1 : 0; }

// Whether c, known to be on the line a-b, lies within the bounding box of the segment a-b.
bool WithinBox(const VORMathPoint2D& iA, const VORMathPoint2D& iB, const VORMathPoint2D& iC) {
  return std::min(iA.x, iB.x) <= iC.x && iC.x <= std::max(iA.x, iB.x) && std::min(iA.y, iB.y) <= iC.y &&
         iC.y <= std::max(iA.y, iB.y);
}

bool SegmentsMeet(const VORMathPoint2D& iA, const VORMathPoint2D& iB, const VORMathPoint2D& iC,
                  const VORMathPoint2D& iD) {
  int d1 = Sign(Orientation(iC, iD, iA)), d2 = Sign(Orientation(iC, iD, iB));
  int d3 = Sign(Orientation(iA, iB, iC)), d4 = Sign(Orientation(iA, iB, iD));
  // Strictly opposite signs on both sides mean a crossing inside both segments; a zero sign means
  // an end on the other's line, which the box tests below settle.
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && WithinBox(iC, iD, iA)) || (d2 == 0 && WithinBox(iC, iD, iB)) ||
         (d3 == 0 && WithinBox(iA, iB, iC)) || (d4 == 0 && WithinBox(iA, iB, iD));
}

double PointSegmentDistance(const VORMathPoint2D& iP, const VORMathPoint2D& iA, const VORMathPoint2D& iB) {
  VORMathVector2D ab = iB - iA;
  double length2 = ab.GetSquareNorm();
  // Written as a negation so that a NaN length also takes this branch, instead of reaching the
  // division.
  if (!(length2 > 0.0)) return iP.DistanceTo(iA);
  double t = ((iP - iA) * ab) / length2;
  // Clamping keeps the foot of the perpendicular on the segment: for a = (0,0), b = (4,0), p =
  // (6,0), t is 1.5 and becomes 1, giving distance 2.
  t = std::clamp(t, 0.0, 1.0);
  return iP.DistanceTo(iA + t * ab);
}

double PointLineDistance(const VORMathPoint2D& iP, const VORMathLine2D& iLine) {
  return std::fabs(iLine.GetDirection() ^ (iP - iLine.GetOrigin()));
}

bool Finite(const VORMathLine2D& iLine) {
  return iLine.GetOrigin().IsFinite() && iLine.GetDirection().IsFinite() &&
         (!iLine.IsBounded() || (std::isfinite(iLine.GetLength()) && iLine.GetEndPoint().IsFinite()));
}

// An unusable tolerance becomes 0, and as no distance is below 0, only real contact then counts.
double UsableTolerance(double iTolerance) { return std::isfinite(iTolerance) && iTolerance > 0.0 ? iTolerance : 0.0; }

int SegmentLine(const VORMathLine2D& iSegment, const VORMathLine2D& iLine, double iTolerance) {
  VORMathPoint2D a = iSegment.GetStartPoint(), b = iSegment.GetEndPoint();
  VORMathPoint2D o = iLine.GetOrigin(), p = o + iLine.GetDirection();
  int s1 = Sign(Orientation(o, p, a)), s2 = Sign(Orientation(o, p, b));
  if (s1 * s2 <= 0) return 1;
  // With both ends strictly on one side, the point of the segment nearest the line is an end, so
  // two distances suffice.
  return std::min(PointLineDistance(a, iLine), PointLineDistance(b, iLine)) < iTolerance ? 1 : 0;
}
}  // namespace

int VORMelGeometryToolbox::TestPolygonEdgesIntersection(const VORMathLine2D& iEdge1, const VORMathLine2D& iEdge2,
                                                        double iTolerance) {
  if (!Finite(iEdge1) || !Finite(iEdge2)) return 1;
  double tolerance = UsableTolerance(iTolerance);
  if (iEdge1.IsBounded() && iEdge2.IsBounded()) {
    VORMathPoint2D a = iEdge1.GetStartPoint(), b = iEdge1.GetEndPoint();
    VORMathPoint2D c = iEdge2.GetStartPoint(), d = iEdge2.GetEndPoint();
    if (SegmentsMeet(a, b, c, d)) return 1;
    // Segments that do not meet are closest at an end of one of them, hence four distances.
    double distance = std::min({PointSegmentDistance(a, c, d), PointSegmentDistance(b, c, d),
                                PointSegmentDistance(c, a, b), PointSegmentDistance(d, a, b)});
    return distance < tolerance ? 1 : 0;
  }
  if (iEdge1.IsBounded()) return SegmentLine(iEdge1, iEdge2, tolerance);
  if (iEdge2.IsBounded()) return SegmentLine(iEdge2, iEdge1, tolerance);
  // Two lines without end meet unless they are parallel.
  if ((iEdge1.GetDirection() ^ iEdge2.GetDirection()) != 0.0) return 1;
  return PointLineDistance(iEdge2.GetOrigin(), iEdge1) < tolerance ? 1 : 0;
}

int VORMelGeometryToolbox::TestSimplePolygon(const VORListValVORMathPoint2D& iPoints, double iTolerance) {
  const int n = iPoints.Size();
  if (n < 3) return 0;
  double tolerance = UsableTolerance(iTolerance);
  std::vector<VORMathPoint2D> p;
  p.reserve(static_cast<std::size_t>(n));
  // The list counts from 1, the vector from 0.
  for (int i = 1; i <= n; ++i) {
    if (!iPoints[i].IsFinite()) return 0;
    p.push_back(iPoints[i]);
  }
  auto at = [&](int i) { return p[static_cast<std::size_t>(i % n)]; };
  for (int i = 0; i < n; ++i) {
    double length = at(i).DistanceTo(at(i + 1));
    // Zero length is tested apart, because with tolerance 0 the second comparison would let it
    // through.
    if (length == 0.0 || length < tolerance) return 0;
  }
  // Neighbour edges (a, b) and (b, c) share b: they fail only when one folds back over the other.
  for (int i = 0; i < n; ++i) {
    VORMathPoint2D a = at(i), b = at(i + 1), c = at(i + 2);
    // With a = (0,0), b = (4,0), c = (1,0) the product is 12, a fold; with c = (6,0) it is -8, a
    // straight continuation that passes.
    if (Orientation(a, b, c) == 0.0 && ((c - b) * (a - b)) > 0.0) return 0;
    if (PointSegmentDistance(c, a, b) < tolerance || PointSegmentDistance(a, b, c) < tolerance) return 0;
  }
  // Two edges that are not neighbours: found by a sweep rather than by comparing every two.
  return VORMelPolygonSweep::FindMeetingEdges(p, tolerance) ? 0 : 1;
}
