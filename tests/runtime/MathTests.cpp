// The mathematics the layout code builds on.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "VORMath2D.h"
#include "VORMath3x3Matrix.h"
#include "VORMathLine.h"
#include "VORMathNearPairs.h"
#include "VORMathPlane.h"
#include "VORMathTransformation.h"

namespace {
// The tolerance is absolute and applies to each coordinate, which suits the small values used
// here.
void ExpectNear(const VORMathVector& a, const VORMathVector& b) {
  EXPECT_NEAR(a.x, b.x, 1e-12);
  EXPECT_NEAR(a.y, b.y, 1e-12);
  EXPECT_NEAR(a.z, b.z, 1e-12);
}
}  // namespace

TEST(MathPlane, ThePointAndNormalConstructorGivesARightHandedFrame) {
  // A normal of length two, one along x and a slanted one: the constructor must scale the normal
  // and find two directions across it for any of them.
  for (VORMathVector n : {VORMathVector(0, 0, 2), VORMathVector(1, 0, 0), VORMathVector(1, -2, 3)}) {
    VORMathPlane plane(VORMathPoint(1, 2, 3), n);
    ASSERT_TRUE(plane.IsValid());
    VORMathVector unit = n;
    unit.Normalize();
    ExpectNear(unit, plane.GetNormal());
    // The product of two vectors is their dot product, so zero means that the directions are at
    // right angles.
    EXPECT_NEAR(0.0, plane.GetFirstDirection() * plane.GetSecondDirection(), 1e-12);
    EXPECT_NEAR(1.0, plane.GetFirstDirection().GetNorm(), 1e-12);
  }
  // A zero normal, a NaN in the normal and two parallel directions span no plane. Construction
  // still completes, and IsValid is how a caller finds out.
  EXPECT_FALSE(VORMathPlane(VORMathPoint(), VORMathVector(0, 0, 0)).IsValid());
  EXPECT_FALSE(VORMathPlane(VORMathPoint(), VORMathVector(NAN, 0, 1)).IsValid());
  EXPECT_FALSE(VORMathPlane(VORMathPoint(), VORMathVector(1, 0, 0), VORMathVector(2, 0, 0)).IsValid());
}

TEST(MathPlane, ProjectsAndMeasuresDistances) {
  VORMathPlane plane(VORMathPoint(0, 0, 1), VORMathVector(1, 0, 0), VORMathVector(1, 1, 0));
  // The given (1, 1, 0) loses its part along the first direction, (1, 0, 0), and (0, 1, 0) is
  // left.
  ExpectNear(VORMathVector(0, 1, 0), plane.GetSecondDirection());  // made orthogonal
  double u = 0, v = 0;
  // Seen from the origin (0, 0, 1) the point lies at (3, 4, 8): 3 and 4 are the plane coordinates
  // and 8 is the height along the normal.
  plane.Project(VORMathPoint(3, 4, 9), u, v);
  EXPECT_DOUBLE_EQ(3, u);
  EXPECT_DOUBLE_EQ(4, v);
  EXPECT_DOUBLE_EQ(8, plane.GetSignedDistance(VORMathPoint(3, 4, 9)));
  // The point lies two below the plane, yet the plain distance has no sign.
  EXPECT_DOUBLE_EQ(2, plane.DistanceTo(VORMathPoint(0, 0, -1)));
  // This overload answers the foot of the perpendicular in space, so z falls back to the plane's
  // own height, 1.
  EXPECT_EQ(VORMathPoint(3, 4, 1), plane.Project(VORMathPoint(3, 4, 9)));
}

TEST(MathMatrix, IsometryTestTable) {
  // An isometry keeps lengths and angles; a rotation must also have determinant +1. The swap of
  // two axes and the mirror have -1 and so pass only the first test. The shear has determinant 1
  // and fails both, so the determinant alone cannot decide. A NaN must end in false, not slip
  // through a comparison.
  struct Case {
    VORMath3x3Matrix m;
    bool isometry;
    bool rotation;
  } cases[] = {
      {VORMath3x3Matrix(), true, true},
      {VORMath3x3Matrix(0, 1, 0, 1, 0, 0, 0, 0, 1), true, false},  // indirect, still an isometry
      {VORMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, -1), true, false},
      {VORMath3x3Matrix(VORInvSqrt2, -VORInvSqrt2, 0, VORInvSqrt2, VORInvSqrt2, 0, 0, 0, 1), true, true},
      {VORMath3x3Matrix(2, 0, 0, 0, 1, 0, 0, 0, 1), false, false},
      {VORMath3x3Matrix(1, 1, 0, 0, 1, 0, 0, 0, 1), false, false},
      {VORMath3x3Matrix(NAN, 0, 0, 0, 1, 0, 0, 0, 1), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.isometry, c.m.IsIsometry());
    EXPECT_EQ(c.rotation, c.m.IsRotation());
  }
  VORMath3x3Matrix inverse;
  // The second row is twice the first, so the determinant is zero and there is no inverse, which
  // is answered by -1; success is 0.
  EXPECT_EQ(-1, VORMath3x3Matrix(1, 2, 3, 2, 4, 6, 0, 0, 1).Inverse(inverse));
}

TEST(MathTransformation, ComposesInvertsAndMovesPlanes) {
  // A quarter turn about the vertical through (1, 0, 0). The point (2, 0, 0) is one unit along x
  // from that axis, ends up one unit along y from it, and so lands on (1, 1, 0).
  VORMathTransformation rotation = VORMathTransformation::Rotation(VORMathPoint(1, 0, 0), VORMathVector(0, 0, 1), VORPIBY2);
  VORMathPoint moved = rotation * VORMathPoint(2, 0, 0);
  EXPECT_NEAR(1, moved.x, 1e-12);
  EXPECT_NEAR(1, moved.y, 1e-12);
  VORMathTransformation inverse;
  ASSERT_EQ(0, rotation.Inverse(inverse));
  // Needs a tolerance, because the sine and cosine of a rounded quarter turn are not exact.
  EXPECT_TRUE((inverse * rotation).IsIdentity(1e-12));
  VORMathPlane plane = VORMathTransformation::Translation(VORMathVector(0, 0, 5)).ApplyToPlane(VORMathOIJ);
  EXPECT_EQ(VORMathPoint(0, 0, 5), plane.GetOrigin());
  // Room for the nine matrix terms and the three of the translation. The test relies on reading
  // and writing in the same order, not on which order that is.
  double c[12];
  rotation.GetCoefficients(c);
  VORMathTransformation copy;
  copy.SetCoefficients(c);
  EXPECT_TRUE((copy * inverse).IsIdentity(1e-12));
}

TEST(Math2D, SignedAnglesAndParallelism) {
  VORMathVector2D x(1, 0), y(0, 2);
  // Counter-clockwise is positive, and the length of the second vector has no influence.
  EXPECT_NEAR(VORPIBY2, x.GetAngleTo(y), 1e-12);
  EXPECT_NEAR(-VORPIBY2, y.GetAngleTo(x), 1e-12);
  // Opposite directions count as parallel.
  EXPECT_TRUE(x.IsParallel(VORMathVector2D(-3, 0), 1e-9));
  // A zero vector has no direction, and the answer is exactly zero instead of a NaN.
  EXPECT_EQ(0.0, x.GetAngleTo(VORMathVector2D()));
  VORMathLine2D line(VORMathPoint2D(1, 1), VORMathVector2D(0, 5));
  // The answer is a length along the line: the offset (6, 2) against the unit direction (0, 1)
  // gives 2. With the direction left at length 5 the result would be scaled.
  EXPECT_DOUBLE_EQ(2, line.Project(VORMathPoint2D(7, 3)));
  VORMathLine line3(VORMathPoint(0, 0, 0), VORMathVector(0, 0, 3));
  EXPECT_DOUBLE_EQ(4, line3.Project(VORMathPoint(1, 1, 4)));
  // The foot of the point is (0, 0, 4), one unit away in x and one in y, hence the square root of
  // two.
  EXPECT_DOUBLE_EQ(std::sqrt(2.0), line3.DistanceTo(VORMathPoint(1, 1, 4)));
}

TEST(MathNearPairs, FindsEveryPairWithinTheReachOnceThroughTheGridAndTheSweep) {
  // Points on a coarse lattice and scattered (through the grid), and with far points beside them for which the reaches are
  // too small for a grid (through the sweep); reaches zero (equal points only) and meaningless too.
  std::vector<VORMathPoint2D> lattice, scattered, far;
  // A fixed start value gives the same points on each run. The unsigned product wraps by
  // definition, and the shift drops the low bits, which vary least in this kind of generator.
  unsigned state = 1;
  auto next = [&] { return (state = state * 1103515245u + 12345u) >> 8; };
  // Multiples of one half are exact in binary, so many pairs lie at exactly 0.5 or 1.0 and test
  // that the reach itself is included.
  for (int i = 0; i < 300; ++i) lattice.emplace_back((next() % 40) * 0.5, (next() % 40) * 0.5);
  // No comparison with NaN holds, so this point may appear in no pair.
  lattice.emplace_back(NAN, 0.0);
  for (int i = 0; i < 300; ++i) scattered.emplace_back((next() % 100000) * 2e-4, (next() % 100000) * 2e-4);
  far = lattice;
  // Near 1e12 neighbouring doubles are about 1.2e-4 apart, so steps of 1e-3 still give distinct
  // points there.
  for (int i = 0; i < 100; ++i) far.emplace_back(1e12 + (next() % 1000) * 1e-3, (next() % 1000) * 1e-3);
  for (const std::vector<VORMathPoint2D>* points : {&lattice, &scattered, &far})
    for (double reach : {0.0, 0.5, 1.0, 2.75, 1e-6, -1.0, static_cast<double>(NAN)}) {
      const std::vector<VORMathPoint2D>& p = *points;
      // The expected set comes from comparing all pairs directly. Near means within the reach in x
      // and in y separately, not in straight distance. Pairs are stored with i below j, so Find
      // must report them in that order too. A negative or NaN reach satisfies no comparison and
      // leaves the set empty.
      std::set<std::pair<int, int>> expected, found;
      for (int i = 0; i < static_cast<int>(p.size()); ++i)
        for (int j = i + 1; j < static_cast<int>(p.size()); ++j)
          if (std::fabs(p[i].x - p[j].x) <= reach && std::fabs(p[i].y - p[j].y) <= reach) expected.insert({i, j});
      bool twice = false;
      EXPECT_FALSE(VORMathNearPairs::Find(p, reach, [&](int i, int j) {
        // The insertion reports false when the pair is already there, which is how a repeated
        // visit is noticed; comparing the sets alone would hide it.
        twice = twice || !found.insert({i, j}).second;
        return false;
      }));
      EXPECT_FALSE(twice) << reach;
      EXPECT_EQ(expected, found) << p.size() << " points, reach " << reach;
    }
  // The visitor's true stops the search.
  int calls = 0;
  // The third visit answers true, which Find passes on as its own result. The count staying at 3
  // shows that no visit followed.
  EXPECT_TRUE(VORMathNearPairs::Find(lattice, 1.0, [&](int, int) { return ++calls == 3; }));
  EXPECT_EQ(3, calls);
}
