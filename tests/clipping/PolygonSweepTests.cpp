// The sweeps of the simple-polygon test and of the clip polygon's point spacing answer exactly what comparing
// every two edges and every two points answered, over polygons of every kind the checks must tell apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "ClippingTestSupport.h"
#include "VORMelGeometryToolbox.h"

using Points = VORListValVORMathPoint2D;

namespace {
// The simple-polygon test as it was: every two edges that are not neighbours compared.
int QuadraticSimplePolygon(const Points& iPoints, double iTolerance) {
  const int n = iPoints.Size();
  if (n < 3) return 0;
  const double tolerance = std::isfinite(iTolerance) && iTolerance > 0.0 ? iTolerance : 0.0;
  for (int i = 1; i <= n; ++i)
    if (!iPoints[i].IsFinite()) return 0;
  auto at = [&](int i) { return iPoints[i % n + 1]; };
  auto distance = [](const VORMathPoint2D& p, const VORMathPoint2D& a, const VORMathPoint2D& b) {
    VORMathVector2D ab = b - a;
    double length2 = ab.GetSquareNorm();
    if (!(length2 > 0.0)) return p.DistanceTo(a);
    return p.DistanceTo(a + std::clamp(((p - a) * ab) / length2, 0.0, 1.0) * ab);
  };
  for (int i = 0; i < n; ++i) {
    double length = at(i).DistanceTo(at(i + 1));
    if (length == 0.0 || length < tolerance) return 0;
  }
  for (int i = 0; i < n; ++i) {
    VORMathPoint2D a = at(i), b = at(i + 1), c = at(i + 2);
    if (((b - a) ^ (c - a)) == 0.0 && ((c - b) * (a - b)) > 0.0) return 0;
    if (distance(c, a, b) < tolerance || distance(a, b, c) < tolerance) return 0;
  }
  for (int i = 0; i < n; ++i)
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      if (VORMelGeometryToolbox::TestPolygonEdgesIntersection(VORMathLine2D::Segment(at(i), at(i + 1)),
                                                              VORMathLine2D::Segment(at(j), at(j + 1)), tolerance))
        return 0;
    }
  return 1;
}

// The clip polygon's spacing check as it was: every two points measured.
bool QuadraticPointsApart(const Points& iPoints, double iLength) {
  for (int i = 1; i <= iPoints.Size(); ++i)
    for (int j = i + 1; j <= iPoints.Size(); ++j)
      if (!(iPoints[i].DistanceTo(iPoints[j]) > iLength)) return false;
  return true;
}

// Polygons of the kinds that matter, on a grid of quarters (where the arithmetic is exact) or anywhere.
class PolygonMaker {
 public:
  explicit PolygonMaker(unsigned iSeed) : _random(iSeed) {}

  double Uniform(double iLow, double iHigh) { return std::uniform_real_distribution<double>(iLow, iHigh)(_random); }
  int Integer(int iLow, int iHigh) { return std::uniform_int_distribution<int>(iLow, iHigh)(_random); }
  double Quarter(double iValue) { return std::round(iValue * 4.0) / 4.0; }

  // A star-shaped polygon around the origin: simple unless its radii are rounded onto each other.
  Points Star(int iCount, double iRadius, bool iOnGrid) {
    std::vector<double> angles;
    for (int i = 0; i < iCount; ++i) angles.push_back(Uniform(0.0, 2.0 * M_PI));
    std::sort(angles.begin(), angles.end());
    Points points;
    for (double angle : angles) {
      double r = iRadius * Uniform(0.3, 1.0);
      VORMathPoint2D p(r * std::cos(angle), r * std::sin(angle));
      points.Append(iOnGrid ? VORMathPoint2D(Quarter(p.x), Quarter(p.y)) : p);
    }
    return points;
  }
  // A walk on a coarse grid: touching vertices, collinear overlaps, repeated points, folds.
  Points GridWalk(int iCount, int iSize) {
    Points points;
    for (int i = 0; i < iCount; ++i) points.Append(VORMathPoint2D(Integer(0, iSize), Integer(0, iSize)));
    return points;
  }
  // A strip between a lower and an upper chain whose vertices stand over the middles of the other's edges,
  // one gap put at, within or just beyond the tolerance, or touching or crossing; turned a quarter (steep
  // edges) or by an angle where the arithmetic rounds.
  Points Strip(int iCount, double iTolerance) {
    const bool flat = Integer(0, 1) == 0;
    std::vector<double> low;
    for (int k = 0; k <= iCount; ++k) low.push_back(flat ? 0.0 : Quarter(Uniform(0.0, 3.0)));
    const double gaps[] = {0.5 * iTolerance, iTolerance, iTolerance * (1 - 1e-12), iTolerance * (1 + 1e-12),
                           2 * iTolerance, 0.0, -0.25};
    const int narrow = Integer(0, iCount - 1);
    const double narrowGap = gaps[Integer(0, 6)];
    Points points;
    for (int k = 0; k <= iCount; ++k) points.Append(VORMathPoint2D(12.0 * k, low[static_cast<std::size_t>(k)]));
    for (int k = iCount - 1; k >= 0; --k) {
      const double under = 0.5 * (low[static_cast<std::size_t>(k)] + low[static_cast<std::size_t>(k + 1)]);
      points.Append(VORMathPoint2D(12.0 * k + 6.0, under + (k == narrow ? narrowGap : 5.0)));
    }
    points.Append(VORMathPoint2D(-2.0, 6.0));
    const int turn = Integer(0, 2);
    for (int i = 1; i <= points.Size(); ++i) {
      const VORMathPoint2D p = points[i];
      if (turn == 1) points[i] = VORMathPoint2D(-p.y, p.x);
      if (turn == 2) points[i] = VORMathPoint2D(0.8 * p.x - 0.6 * p.y, 0.6 * p.x + 0.8 * p.y);
    }
    return points;
  }
  // The star with one vertex moved: onto another vertex, onto an edge, across it barely, or within, at or
  // just beyond the tolerance of it.
  Points Disturbed(Points iPoints, double iTolerance) {
    const int n = iPoints.Size();
    const int i = Integer(1, n), j = Integer(1, n), next = j % n + 1;
    const VORMathPoint2D a = iPoints[j], b = iPoints[next];
    const VORMathVector2D along = b - a;
    const double length = std::sqrt(along.GetSquareNorm());
    if (!(length > 0.0)) return iPoints;
    const VORMathVector2D normal(-along.y / length, along.x / length);
    const double t = Integer(0, 4) / 4.0;
    const double offsets[] = {0.0, 0.0, -1e-9, 1e-9, iTolerance, 0.5 * iTolerance, iTolerance * (1 + 1e-12), -0.25};
    const int kind = Integer(0, 7);
    VORMathPoint2D moved = kind == 0 ? a : a + t * along + offsets[kind] * normal;
    iPoints[i] = moved;
    return iPoints;
  }

 private:
  std::mt19937 _random;
};
}  // namespace

TEST(PolygonSweep, AnswersWhatComparingEveryTwoEdgesAnswered) {
  PolygonMaker make(12);
  int simple = 0, refused = 0;
  for (int round = 0; round < 6000; ++round) {
    const double tolerance = std::vector<double>{0.0, 0.25, 0.5, 1.0, 2.0}[static_cast<std::size_t>(round % 5)];
    Points points;
    switch (round % 7) {
      case 0: points = make.Star(make.Integer(3, 60), 40.0, true); break;
      case 1: points = make.Star(make.Integer(3, 60), 40.0, false); break;
      case 2: points = make.GridWalk(make.Integer(3, 9), 4); break;
      case 3: points = make.Disturbed(make.Star(make.Integer(4, 40), 30.0, true), tolerance); break;
      case 4: points = make.Disturbed(make.Star(make.Integer(4, 40), 30.0, false), tolerance); break;
      case 5: points = make.Strip(make.Integer(2, 30), tolerance > 0.0 ? tolerance : 1.0); break;
      default: {
        // A repeated point, not a neighbour.
        points = make.Star(make.Integer(5, 30), 30.0, true);
        points.Append(points[make.Integer(2, points.Size() - 2)]);
      }
    }
    const int expected = QuadraticSimplePolygon(points, tolerance);
    ASSERT_EQ(expected, VORMelGeometryToolbox::TestSimplePolygon(points, tolerance))
        << "round " << round << ", " << points.Size() << " points, tolerance " << tolerance;
    (expected ? simple : refused)++;
  }
  // Both answers were given often enough for the comparison to mean something.
  EXPECT_GT(simple, 1000);
  EXPECT_GT(refused, 1000);
}

TEST(PolygonSweep, LargePolygonsAnswerAsComparingEveryTwoEdges) {
  // Enough points for the vertices to be put in order by radix passes rather than by comparisons.
  PolygonMaker make(5);
  for (int round = 0; round < 12; ++round) {
    const double tolerance = round % 3 == 0 ? 0.0 : 0.5;
    Points points = make.Star(700 + 50 * round, 3000.0, round % 2 == 0);
    for (int i = 1; i <= points.Size(); ++i)
      if (round % 4 == 1) points[i] = VORMathPoint2D(points[i].x - 5000.0, -points[i].y);
    if (round >= 6) points = make.Disturbed(points, tolerance);
    EXPECT_EQ(QuadraticSimplePolygon(points, tolerance), VORMelGeometryToolbox::TestSimplePolygon(points, tolerance))
        << "round " << round;
  }
}

TEST(PolygonSweep, AVeryLargeCombIsSimpleUntilOneToothCrossesTheNext) {
  // Past the count where the radix passes take wider digits; on both sides of zero and with zeros of both
  // signs, which must sort as one.
  auto comb = [](int iTeeth, int iRaised, double iShift) {
    auto x = [&](double iX) { return iShift == 0.0 ? iX : iX + iShift; };
    Points points;
    for (int k = 0; k < iTeeth; ++k) {
      const double y = 4.0 * k - 2.0 * iTeeth, length = 50.0 + (k * 37) % 29;
      points.Append(VORMathPoint2D(x(k % 2 ? -0.0 : 0.0), y));
      points.Append(VORMathPoint2D(x(length), y));
      points.Append(k == iRaised ? VORMathPoint2D(x(length - 20.0), y + 4.01) : VORMathPoint2D(x(length), y + 2));
      points.Append(VORMathPoint2D(x(0.0), y + 2));
    }
    points.Append(VORMathPoint2D(x(-10.0), 2.0 * iTeeth - 2.0));
    points.Append(VORMathPoint2D(x(-10.0), -2.0 * iTeeth));
    return points;
  };
  // Walked the other way round too, so that the points of one x do not come in the order of their y.
  auto reversed = [](const Points& iPoints) {
    Points points;
    for (int i = iPoints.Size(); i >= 1; --i) points.Append(iPoints[i]);
    return points;
  };
  for (double shift : {0.0, -100.0})
    for (bool reverse : {false, true}) {
      auto test = [&](int iRaised, double iTolerance) {
        const Points points = comb(5000, iRaised, shift);
        return VORMelGeometryToolbox::TestSimplePolygon(reverse ? reversed(points) : points, iTolerance);
      };
      EXPECT_EQ(1, test(-1, 1.0)) << shift << reverse;
      EXPECT_EQ(1, test(-1, 0.0)) << shift << reverse;
      EXPECT_EQ(0, test(2500, 1.0)) << shift << reverse;
      EXPECT_EQ(0, test(4990, 0.0)) << shift << reverse;
    }
}

TEST(PolygonSweep, CrowdedParallelEdgesAreFoundAmongThemselves) {
  // A comb whose teeth lie closer together than the tolerance, far from each vertex's own reach.
  for (double gap : {0.05, 0.2, 0.9, 1.0, 1.1, 3.0}) {
    Points comb;
    for (int k = 0; k < 200; ++k) {
      comb.Append(VORMathPoint2D(0, 2 * k * gap));
      comb.Append(VORMathPoint2D(100 + k % 7, 2 * k * gap));
      comb.Append(VORMathPoint2D(100 + k % 7, (2 * k + 1) * gap));
      comb.Append(VORMathPoint2D(0, (2 * k + 1) * gap));
    }
    comb.Append(VORMathPoint2D(-10, 400 * gap));
    comb.Append(VORMathPoint2D(-10, -5));
    for (double tolerance : {0.0, 1.0})
      EXPECT_EQ(QuadraticSimplePolygon(comb, tolerance), VORMelGeometryToolbox::TestSimplePolygon(comb, tolerance))
          << "gap " << gap << ", tolerance " << tolerance;
  }
}

TEST(PolygonSweep, ASpikeTipNearAnEdgeThatStartsAfterItIsFound) {
  // The tip's edges have left the sweep line before the wall beside it enters: only the search around the
  // tip, across the swapped sweep for a steep wall, finds it.
  for (double wall : {10.5, 10.999, 11.0, 11.5})
    for (int turn = 0; turn < 4; ++turn) {
      Points spike{{-5, -10}, {wall, -10}, {wall, 20}, {-5, 20}, {-5, 6}, {0, 6}, {10, 5}, {0, 4}, {-5, 4}};
      for (int i = 1; i <= spike.Size(); ++i)
        for (int t = 0; t < turn; ++t) spike[i] = VORMathPoint2D(-spike[i].y, spike[i].x);
      EXPECT_EQ(QuadraticSimplePolygon(spike, 1.0), VORMelGeometryToolbox::TestSimplePolygon(spike, 1.0))
          << "wall at " << wall << ", turned " << turn;
      EXPECT_EQ(wall >= 11.0 ? 1 : 0, VORMelGeometryToolbox::TestSimplePolygon(spike, 1.0));
    }
}

class ClipPolygonSpacingTest : public ClippingViewTest {};

TEST_F(ClipPolygonSpacingTest, RefusesWhatMeasuringEveryTwoPointsRefused) {
  // Tolerances scaled so that the smallest length (2) matters beside the polygon tolerance of 1.
  VORIPlxClipping_var adapter = VORTestClippingAdapter::Create(view);
  VORTestClippingAdapter::From(adapter)->tolerances = VORMelScaledTolerancesManager::Create(2000.0);
  const double length = 2000.0 * t1;
  PolygonMaker make(7);
  int stored = 0, refused = 0;
  for (int round = 0; round < 600; ++round) {
    Points points = make.Star(make.Integer(3, 40), 40.0, round % 2 == 0);
    if (round % 3 == 0) {
      // One point put at, just within or just beyond the smallest length from another.
      const int i = make.Integer(1, points.Size()), j = make.Integer(1, points.Size());
      const double angle = make.Uniform(0.0, 2.0 * M_PI);
      const double d = length * std::vector<double>{1.0, 1.0 - 1e-12, 1.0 + 1e-12, 0.5}[static_cast<std::size_t>(round % 4)];
      points[i] = VORMathPoint2D(points[j].x + d * std::cos(angle), points[j].y + d * std::sin(angle));
    }
    const bool expected = QuadraticPointsApart(points, length) && QuadraticSimplePolygon(points, 1.0);
    ASSERT_EQ(expected ? S_OK : E_UNEXPECTED, adapter->SetClipPolygon(points)) << "round " << round;
    (expected ? stored : refused)++;
  }
  EXPECT_GT(stored, 50);
  EXPECT_GT(refused, 50);
}
