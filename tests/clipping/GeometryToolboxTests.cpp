// The polygon tests of the drafting modeler, as the clipping toolbox hands them on, and the tolerances.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "VORMelGeometryToolbox.h"
#include "VORMelTolerances.h"
#include "VORPlxClippingToolbox.h"

using Points = VORListValVORMathPoint2D;

// The expected answer is 1 for a simple polygon and 0 for any refusal, whatever its reason.
struct SimplePolygonCase {
  const char* name;
  Points points;
  double tolerance;
  int simple;
};

TEST(SimplePolygon, AnswersForTheShapesProfilesAreMadeOf) {
  // The tolerance decides several pairs of cases. The vertex (5, 0.5) is 0.5 from the bottom edge
  // and is refused at tolerance 1, while (5, 2) is 2 away and passes. An edge of length 0.5 is
  // refused at the same tolerance. A vertex on a straight run is allowed, but not a fold back or a
  // repeated point. Points that are not finite are refused, while a NaN tolerance counts as 0.
  const SimplePolygonCase cases[] = {
      {"triangle", {{0, 0}, {10, 0}, {0, 10}}, 1.0, 1},
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1.0, 1},
      {"square turning the other way", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 1.0, 1},
      {"concave L", {{0, 0}, {10, 0}, {10, 3}, {3, 3}, {3, 10}, {0, 10}}, 1.0, 1},
      {"straight-through vertex", {{0, 0}, {5, 0}, {10, 0}, {10, 10}}, 1.0, 1},
      {"bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 1.0, 0},
      {"bow tie at tolerance 0", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, 0.0, 0},
      {"two points", {{0, 0}, {10, 0}}, 1.0, 0},
      {"empty", {}, 1.0, 0},
      {"three points on a line", {{0, 0}, {5, 0}, {10, 0}}, 0.0, 0},
      {"an edge folding back", {{0, 0}, {10, 0}, {5, 0}, {5, 5}}, 0.0, 0},
      {"a repeated point", {{0, 0}, {10, 0}, {10, 0}, {0, 10}}, 0.0, 0},
      {"a vertex touching a far edge", {{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}, 0.0, 0},
      {"a vertex within the tolerance of a far edge", {{0, 0}, {10, 0}, {10, 10}, {5, 0.5}, {0, 10}}, 1.0, 0},
      {"the same vertex farther than the tolerance", {{0, 0}, {10, 0}, {10, 10}, {5, 2}, {0, 10}}, 1.0, 1},
      {"an edge shorter than the tolerance", {{0, 0}, {10, 0}, {10, 0.5}, {0, 10}}, 1.0, 0},
      {"a spike thinner than the tolerance", {{0, 0}, {100, 0}, {0, 0.5}}, 1.0, 0},
      {"a point that is not a number", {{0, 0}, {10, NAN}, {0, 10}}, 1.0, 0},
      {"an infinite point", {{0, 0}, {INFINITY, 0}, {0, 10}}, 1.0, 0},
      {"a tolerance that is not a number counts as 0", {{0, 0}, {10, 0}, {0, 10}}, NAN, 1},
  };
  for (const SimplePolygonCase& c : cases) {
    EXPECT_EQ(c.simple, VORMelGeometryToolbox::TestSimplePolygon(c.points, c.tolerance)) << c.name;
    // The clipping toolbox must give the modeler's answer unchanged for each case.
    EXPECT_EQ(c.simple, VORPlxClippingToolbox::TestSimplePolygon(c.points, c.tolerance)) << c.name;
  }
}

// The two edges may be bounded segments or endless lines, and the expected answer is 1 when they
// meet.
struct EdgesCase {
  const char* name;
  VORMathLine2D a, b;
  double tolerance;
  int meet;
};

TEST(PolygonEdgesIntersection, SegmentsAndLinesMeetOrPassWithinTheTolerance) {
  using L = VORMathLine2D;
  // Segment takes two end points, while the plain constructor takes a point and a direction and is
  // endless. So y = 0 and the line through (0, 100) along (1, 1) meet at (-100, 0). The distance
  // must be below the tolerance: parallels 1 apart do not meet at tolerance 1, but collinear
  // segments 0.5 apart do. An edge with NaN counts as meeting.
  const EdgesCase cases[] = {
      {"crossing", L::Segment({0, 0}, {10, 10}), L::Segment({0, 10}, {10, 0}), 0, 1},
      {"touching at an end", L::Segment({0, 0}, {10, 0}), L::Segment({10, 0}, {10, 10}), 0, 1},
      {"collinear overlapping", L::Segment({0, 0}, {10, 0}), L::Segment({5, 0}, {15, 0}), 0, 1},
      {"collinear apart", L::Segment({0, 0}, {10, 0}), L::Segment({11, 0}, {15, 0}), 0, 0},
      {"collinear apart within the tolerance", L::Segment({0, 0}, {10, 0}), L::Segment({10.5, 0}, {15, 0}), 1, 1},
      {"parallel apart", L::Segment({0, 0}, {10, 0}), L::Segment({0, 2}, {10, 2}), 1, 0},
      {"parallel at exactly the tolerance", L::Segment({0, 0}, {10, 0}), L::Segment({0, 1}, {10, 1}), 1, 0},
      {"would cross if longer", L::Segment({0, 0}, {4, 4}), L::Segment({0, 10}, {10, 0}), 0, 0},
      {"a segment and a line across it", L::Segment({0, -1}, {0, 1}), L({-5, 0}, {1, 0}), 0, 1},
      {"a segment beside a line", L::Segment({0, 1}, {5, 3}), L({-5, 0}, {1, 0}), 0.5, 0},
      {"two lines that are not parallel", L({0, 0}, {1, 0}), L({0, 100}, {1, 1}), 0, 1},
      {"two parallel lines", L({0, 0}, {1, 0}), L({0, 3}, {2, 0}), 1, 0},
      {"an edge that is not a number", L::Segment({0, NAN}, {1, 1}), L::Segment({5, 5}, {6, 6}), 0, 1},
  };
  for (const EdgesCase& c : cases) {
    EXPECT_EQ(c.meet, VORMelGeometryToolbox::TestPolygonEdgesIntersection(c.a, c.b, c.tolerance)) << c.name;
    // The edges are swapped here, so this line also checks that the answer does not depend on
    // their order.
    EXPECT_EQ(c.meet, VORPlxClippingToolbox::TestPolygonEdgesIntersection(c.b, c.a, c.tolerance)) << c.name;
  }
}

TEST(Tolerances, FollowTheScaleAndFallBackOnNonsense) {
  const VORMelTolerances normal;
  EXPECT_EQ(VORMelTolerances::kCoordinateBound, normal.GetTolerance(MelTolCoordinateBound));
  EXPECT_EQ(VORMelTolerances::kLength, normal.GetTolerance(MelTolLength));
  EXPECT_EQ(VORMelTolerances::kAngle, normal.GetTolerance(MelTolAngle));
  // Type value 2 is given as a cast number and answers 0 instead of one of the three constants
  // above.
  EXPECT_EQ(0.0, normal.GetTolerance(static_cast<MelToleranceType>(2)));
  const VORMelTolerances large(10.0);
  EXPECT_EQ(10 * VORMelTolerances::kLength, large.GetTolerance(MelTolLength));
  EXPECT_EQ(VORMelTolerances::kAngle, large.GetTolerance(MelTolAngle)) << "angles do not scale";
  // Zero, negative, NaN and infinite scales are all replaced by 1, so the lengths equal the
  // unscaled ones.
  for (double scale : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    EXPECT_EQ(1.0, VORMelTolerances(scale).GetScale()) << scale;
    EXPECT_EQ(VORMelTolerances::kLength, VORMelTolerances(scale).GetTolerance(MelTolLength)) << scale;
  }
}

TEST(Tolerances, AreTakenFromAnObjectsManager) {
  VORIMelTolerancesManager_var manager = VORMelScaledTolerancesManager::Create(2.0);
  // The cast selects the constructor that takes an object. The manager was created with scale 2,
  // so the lengths read through it are doubled.
  const VORMelTolerances fromObject(static_cast<const VORBaseUnknown*>(manager));
  EXPECT_EQ(2 * VORMelTolerances::kCoordinateBound, fromObject.GetTolerance(MelTolCoordinateBound));
  // A null object gives the unscaled tolerances. The cast is needed to say which constructor is
  // meant.
  const VORMelTolerances fromNothing(static_cast<const VORBaseUnknown*>(nullptr));
  EXPECT_EQ(VORMelTolerances::kLength, fromNothing.GetTolerance(MelTolLength));
}

// The simple-polygon test compares only edges whose boxes meet: it must refuse every polygon in which some pair of
// edges that are not neighbours meets within the tolerance, as a test of every pair would.
TEST(SimplePolygon, SweepMissesNoPairThatEveryPairWouldFind) {
  // The fixed seed makes runs repeatable, so a round number in a failure message can be found
  // again with the same standard library.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(0, 12), size(3, 14);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    const int n = size(random);
    VORListValVORMathPoint2D points;
    // Coordinates fall on a grid from 0 to 6 in steps of 0.5. So few positions make shared points,
    // touching edges and overlaps common, which are the cases a sweep could miss.
    for (int i = 0; i < n; ++i) points.Append({coordinate(random) * 0.5, coordinate(random) * 0.5});
    // Odd rounds use 0.3, less than one grid step but enough to catch near misses between slanted
    // edges. Even rounds use 1e-9, which asks for practically exact contact.
    const double tolerance = round % 2 ? 0.3 : 1e-9;
    // Edge k runs from point k + 1 to the next point, the last one back to the first.
    auto edge = [&](int iK) { return VORMathLine2D::Segment(points[iK + 1], points[(iK + 1) % n + 1]); };
    // Starting j at i + 2 skips the next edge, which shares a point with edge i. The pair of edge
    // 0 and edge n - 1 is skipped too, because the last edge ends at point 1, where edge 0 begins.
    // A triangle therefore has no pair to test.
    bool pairMeets = false;
    for (int i = 0; i < n && !pairMeets; ++i)
      for (int j = i + 2; j < n && !pairMeets; ++j)
        if (!(i == 0 && j == n - 1))
          pairMeets = VORMelGeometryToolbox::TestPolygonEdgesIntersection(edge(i), edge(j), tolerance);
    const int simple = VORMelGeometryToolbox::TestSimplePolygon(points, tolerance);
    // The check runs one way only. A polygon without a meeting pair can still be refused for a
    // repeated point, a short edge or a neighbour folding back, so nothing is expected of it here.
    if (pairMeets) {
      EXPECT_EQ(0, simple) << "round " << round;
    }
    refused += !simple;
  }
  // Guards against an empty success: if no polygon had been refused, the rounds would have shown
  // nothing about the sweep.
  EXPECT_GT(refused, 0);
}
