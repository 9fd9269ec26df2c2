// The mathematics the layout code builds on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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
// Compares component by component with an absolute tolerance of 1e-12, which suits unit vectors
// and small coordinates but not huge ones. A NaN on either side fails.
void ExpectNear(const VORMathVector& a, const VORMathVector& b) {
  EXPECT_NEAR(a.x, b.x, 1e-12);
  EXPECT_NEAR(a.y, b.y, 1e-12);
  EXPECT_NEAR(a.z, b.z, 1e-12);
}
}  // namespace

// The square of this value overflows to infinity, so a norm taken from plain squares would be
// infinite and the unit vector zero.
constexpr double kHuge = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of the table: the answer is compared exactly, so a refusal must give -1 and not just any
// nonzero value.
struct NormalizeCase {
  const char* name;
  VORMathVector given;
  int answer;
  VORMathVector unit;  // the result when the answer is 0
};

class MathNormalize : public testing::TestWithParam<NormalizeCase> {};

// Normalising gives a finite unit vector or refuses and leaves the vector, whatever the size of its components.
TEST_P(MathNormalize, GivesAFiniteUnitVectorOrRefuses) {
  const NormalizeCase& c = GetParam();
  VORMathVector v = c.given;
  ASSERT_EQ(c.answer, v.Normalize());
  if (c.answer == 0) {
    ExpectNear(c.unit, v);
  } else {
    // A refusal must not leave a half-scaled vector behind. NaN never equals itself, so the NaN
    // row passes by the second condition, which looks at x alone.
    EXPECT_TRUE(v == c.given || (std::isnan(v.x) && std::isnan(c.given.x)));
  }
  // The plane directions, and the plane and single-precision vectors, follow the same rule.
  VORMathVector2D flat(c.given.x, c.given.y);
  VORMathVector2D unitFlat = flat;
  // Only rows with z equal to 0 have a plane counterpart. For these both classes must agree:
  // success in the plane demands answer 0 and the same x and y, refusal demands a nonzero answer.
  if (c.given.z == 0.0 && unitFlat.Normalize() == 0) {
    EXPECT_EQ(0, c.answer);
    EXPECT_NEAR(c.unit.x, unitFlat.x, 1e-12);
    EXPECT_NEAR(c.unit.y, unitFlat.y, 1e-12);
  } else if (c.given.z == 0.0) {
    EXPECT_NE(0, c.answer);
  }
}

// The rows fail in different ways under naive arithmetic. Squaring 1e200 overflows, while for two
// components of 1.35e308 the norm itself, about 1.91e308, is beyond the largest double, so scaling
// has to come before the norm. At the small end {3e-12, 0, 4e-12} has norm 5e-12 and still gives
// {0.6, 0, 0.8}, but a norm of 5e-310 is refused. The lambda turns each name into a test name, so
// names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Vectors, MathNormalize,
    testing::Values(NormalizeCase{"Ordinary", {0, 3, 4}, 0, {0, 0.6, 0.8}},
                    NormalizeCase{"HugeComponents", {1e200, 1e200, 0}, 0, {VORInvSqrt2, VORInvSqrt2, 0}},
                    NormalizeCase{"LargestDoubles", {-kHuge, kHuge, -kHuge}, 0, {-VORInvSqrt3, VORInvSqrt3, -VORInvSqrt3}},
                    NormalizeCase{"HugeNegative", {-1.35e308, -1.35e308, 0}, 0, {-VORInvSqrt2, -VORInvSqrt2, 0}},
                    NormalizeCase{"SmallAboveTheTolerance", {3e-12, 0, 4e-12}, 0, {0.6, 0, 0.8}},
                    NormalizeCase{"Subnormal", {4e-310, 3e-310, 0}, -1, {}},
                    NormalizeCase{"Zero", {0, 0, 0}, -1, {}},
                    NormalizeCase{"NaN", {NAN, 1, 0}, -1, {}},
                    NormalizeCase{"Infinity", {kInf, 0, 0}, -1, {}},
                    NormalizeCase{"InfinityAndNumbers", {1, -kInf, 2}, -1, {}}),
    [](const testing::TestParamInfo<NormalizeCase>& iInfo) { return std::string(iInfo.param.name); });

TEST(MathVector, SinglePrecisionAndAnglesKeepHugeVectors) {
  // The square, 1e60, is past the single-precision limit of about 3.4e38 though it would fit a
  // double.
  VORMathVectorf f(1e30f, 1e30f, 0);
  ASSERT_EQ(0, f.Normalize());
  EXPECT_NEAR(VORInvSqrt2, f.x, 1e-6);
  // Parallel huge vectors, and a huge one at right angles: the norms' product overflows, the angle must not (the
  // arc cosine of a rounded cosine near 1 is good to about 1e-8).
  VORMathVector huge(1e200, 1e200, 0), across(-1e300, 1e300, 0);
  EXPECT_NEAR(0.0, huge.GetAngleTo(VORMathVector(1, 1, 0)), 1e-7);
  // Opposite directions count as parallel.
  EXPECT_TRUE(huge.IsParallel(VORMathVector(-2, -2, 0), 1e-7));
  // The plain dot product would add -1e500 and 1e500, that is two opposite infinities, and give
  // NaN instead of a right angle.
  EXPECT_NEAR(VORPIBY2, huge.GetAngleTo(across), 1e-12);
  // A zero vector has no direction and the angle is defined as exactly 0, whereas an infinite
  // component gives NaN, and a NaN vector is parallel to nothing.
  EXPECT_EQ(0.0, huge.GetAngleTo(VORMathVector(0, 0, 0)));
  EXPECT_TRUE(std::isnan(huge.GetAngleTo(VORMathVector(kInf, 0, 0))));
  EXPECT_FALSE(VORMathVector(NAN, 0, 0).IsParallel(VORMathVector(1, 0, 0), 1e-9));
}

// The expected normal is the direction of first cross second: {2, 0, 0} and {1, 3, 0} give {0, 0,
// 6}, hence {0, 0, 1}.
struct PlaneCase {
  const char* name;
  VORMathVector first, second;
  bool valid;
  VORMathVector normal;  // when valid
};

class MathPlaneDirections : public testing::TestWithParam<PlaneCase> {};

// A plane is valid with finite unit directions at right angles, or not valid at all.
TEST_P(MathPlaneDirections, GiveAFrameOrNoPlane) {
  const PlaneCase& c = GetParam();
  VORMathPlane plane(VORMathPoint(0, 0, 5), c.first, c.second);
  ASSERT_EQ(c.valid, plane.IsValid());
  // A refused plane has no frame to examine, so its directions are not read.
  if (!c.valid) return;
  EXPECT_TRUE(plane.IsFinite());
  EXPECT_NEAR(1.0, plane.GetFirstDirection().GetNorm(), 1e-12);
  EXPECT_NEAR(1.0, plane.GetSecondDirection().GetNorm(), 1e-12);
  ExpectNear(c.normal, plane.GetNormal());
}

// The two rows with a second direction of -1.35e308 differ in the dot product with the unit first
// direction. Along the x axis it is -1.35e308, which fits, and what remains points along -y,
// giving the normal -z. With {1, 1, 0.25} the unit is about {0.696, 0.696, 0.174} and the dot
// product about -1.88e308, which overflows.
INSTANTIATE_TEST_SUITE_P(
    Directions, MathPlaneDirections,
    testing::Values(PlaneCase{"Ordinary", {2, 0, 0}, {1, 3, 0}, true, {0, 0, 1}},
                    // The frame of a stored breakout plane whose first column is huge.
                    PlaneCase{"HugeFirst", {1e200, 1e200, 0}, {0, 1, 0}, true, {0, 0, 1}},
                    PlaneCase{"HugeSecondAlongAnAxis", {1, 0, 0}, {-1.35e308, -1.35e308, 0}, true, {0, 0, -1}},
                    // Taking the first direction out of the second overflows: no plane, rather than one of NaN.
                    PlaneCase{"OverflowingProjection", {1, 1, 0.25}, {-1.35e308, -1.35e308, 0}, false, {}},
                    PlaneCase{"SubnormalFirst", {1e-310, 0, 0}, {0, 1, 0}, false, {}},
                    PlaneCase{"Parallel", {1e200, 0, 0}, {-3, 0, 0}, false, {}},
                    PlaneCase{"InfiniteSecond", {1, 0, 0}, {0, kInf, 0}, false, {}},
                    PlaneCase{"NaNFirst", {NAN, 0, 0}, {0, 1, 0}, false, {}}),
    [](const testing::TestParamInfo<PlaneCase>& iInfo) { return std::string(iInfo.param.name); });

TEST(MathPlane, ThePointAndNormalConstructorGivesARightHandedFrame) {
  // The normals are one of length 2, one along an axis and one oblique. The choice of in-plane
  // directions is left open, so only their properties are checked.
  for (VORMathVector n : {VORMathVector(0, 0, 2), VORMathVector(1, 0, 0), VORMathVector(1, -2, 3)}) {
    VORMathPlane plane(VORMathPoint(1, 2, 3), n);
    ASSERT_TRUE(plane.IsValid());
    VORMathVector unit = n;
    unit.Normalize();
    ExpectNear(unit, plane.GetNormal());
    EXPECT_NEAR(0.0, plane.GetFirstDirection() * plane.GetSecondDirection(), 1e-12);
    EXPECT_NEAR(1.0, plane.GetFirstDirection().GetNorm(), 1e-12);
  }
  EXPECT_FALSE(VORMathPlane(VORMathPoint(), VORMathVector(0, 0, 0)).IsValid());
  EXPECT_FALSE(VORMathPlane(VORMathPoint(), VORMathVector(NAN, 0, 1)).IsValid());
  EXPECT_FALSE(VORMathPlane(VORMathPoint(), VORMathVector(1, 0, 0), VORMathVector(2, 0, 0)).IsValid());
}

TEST(MathPlane, ProjectsAndMeasuresDistances) {
  // The second direction leans towards the first: taking (1, 0, 0) out of (1, 1, 0) leaves (0, 1,
  // 0).
  VORMathPlane plane(VORMathPoint(0, 0, 1), VORMathVector(1, 0, 0), VORMathVector(1, 1, 0));
  ExpectNear(VORMathVector(0, 1, 0), plane.GetSecondDirection());  // made orthogonal
  double u = 0, v = 0;
  // The offset from the origin is (3, 4, 8), so u and v are 3 and 4 and the signed distance is 8.
  plane.Project(VORMathPoint(3, 4, 9), u, v);
  EXPECT_DOUBLE_EQ(3, u);
  EXPECT_DOUBLE_EQ(4, v);
  EXPECT_DOUBLE_EQ(8, plane.GetSignedDistance(VORMathPoint(3, 4, 9)));
  // This point lies 2 below the plane, on the side away from the normal, and DistanceTo drops the
  // sign.
  EXPECT_DOUBLE_EQ(2, plane.DistanceTo(VORMathPoint(0, 0, -1)));
  EXPECT_EQ(VORMathPoint(3, 4, 1), plane.Project(VORMathPoint(3, 4, 9)));
}

// An isometry keeps lengths and angles, and a rotation must also have determinant +1. The shear
// row has determinant 1 and is still neither, so the determinant alone cannot decide.
TEST(MathMatrix, IsometryTestTable) {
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
  // The second row is twice the first, so the determinant is 0 and no inverse exists.
  EXPECT_EQ(-1, VORMath3x3Matrix(1, 2, 3, 2, 4, 6, 0, 0, 1).Inverse(inverse));
}

TEST(MathTransformation, ComposesInvertsAndMovesPlanes) {
  // The axis runs through (1, 0, 0), not the origin: (2, 0, 0) is at offset (1, 0, 0), a quarter
  // turn makes that (0, 1, 0), and the result is (1, 1, 0).
  VORMathTransformation rotation = VORMathTransformation::Rotation(VORMathPoint(1, 0, 0), VORMathVector(0, 0, 1), VORPIBY2);
  VORMathPoint moved = rotation * VORMathPoint(2, 0, 0);
  EXPECT_NEAR(1, moved.x, 1e-12);
  EXPECT_NEAR(1, moved.y, 1e-12);
  VORMathTransformation inverse;
  ASSERT_EQ(0, rotation.Inverse(inverse));
  EXPECT_TRUE((inverse * rotation).IsIdentity(1e-12));
  VORMathPlane plane = VORMathTransformation::Translation(VORMathVector(0, 0, 5)).ApplyToPlane(VORMathOIJ);
  EXPECT_EQ(VORMathPoint(0, 0, 5), plane.GetOrigin());
  // Room for the nine matrix coefficients and the three of the translation. The round trip needs
  // Get and Set to agree on their order.
  double c[12];
  rotation.GetCoefficients(c);
  VORMathTransformation copy;
  copy.SetCoefficients(c);
  EXPECT_TRUE((copy * inverse).IsIdentity(1e-12));
}

TEST(Math2D, SignedAnglesAndParallelism) {
  VORMathVector2D x(1, 0), y(0, 2);
  // Angles in the plane are signed, positive from x towards y, so swapping the operands flips the
  // sign. The length of y has no effect.
  EXPECT_NEAR(VORPIBY2, x.GetAngleTo(y), 1e-12);
  EXPECT_NEAR(-VORPIBY2, y.GetAngleTo(x), 1e-12);
  EXPECT_TRUE(x.IsParallel(VORMathVector2D(-3, 0), 1e-9));
  EXPECT_EQ(0.0, x.GetAngleTo(VORMathVector2D()));
  VORMathLine2D line(VORMathPoint2D(1, 1), VORMathVector2D(0, 5));
  // The parameter is a length along the unit direction, not a multiple of the given vector: the
  // offset (6, 2) along (0, 5) gives 2, not 0.4.
  EXPECT_DOUBLE_EQ(2, line.Project(VORMathPoint2D(7, 3)));
  VORMathLine line3(VORMathPoint(0, 0, 0), VORMathVector(0, 0, 3));
  EXPECT_DOUBLE_EQ(4, line3.Project(VORMathPoint(1, 1, 4)));
  EXPECT_DOUBLE_EQ(std::sqrt(2.0), line3.DistanceTo(VORMathPoint(1, 1, 4)));
}

TEST(MathNearPairs, FindsEveryPairWithinTheReachOnceThroughTheGridAndTheSweep) {
  // Points on a coarse lattice and scattered (through the grid), and with far points beside them for which the reaches are
  // too small for a grid (through the sweep); reaches zero (equal points only) and meaningless too.
  std::vector<VORMathPoint2D> lattice, scattered, far;
  // A fixed seed keeps the points repeatable. The unsigned arithmetic wraps by definition, and the
  // shift drops the low bits, the least random ones of such a generator.
  unsigned state = 1;
  auto next = [&] { return (state = state * 1103515245u + 12345u) >> 8; };
  // Multiples of 0.5 are exact in a double, so many pairs lie exactly at reach 0.5 or 1.0 and test
  // the inclusive bound.
  for (int i = 0; i < 300; ++i) lattice.emplace_back((next() % 40) * 0.5, (next() % 40) * 0.5);
  // Comparisons with NaN are false, so this point belongs to no pair.
  lattice.emplace_back(NAN, 0.0);
  for (int i = 0; i < 300; ++i) scattered.emplace_back((next() % 100000) * 2e-4, (next() % 100000) * 2e-4);
  far = lattice;
  // Near 1e12 neighbouring doubles are about 1.2e-4 apart, so steps of 1e-3 stay distinct.
  for (int i = 0; i < 100; ++i) far.emplace_back(1e12 + (next() % 1000) * 1e-3, (next() % 1000) * 1e-3);
  for (const std::vector<VORMathPoint2D>* points : {&lattice, &scattered, &far})
    for (double reach : {0.0, 0.5, 1.0, 2.75, 1e-6, -1.0, static_cast<double>(NAN)}) {
      const std::vector<VORMathPoint2D>& p = *points;
      std::set<std::pair<int, int>> expected, found;
      // Brute force is the reference. The reach applies to each axis separately, so points offset
      // by (0.5, 0.5) are a pair at reach 0.5 though 0.71 apart. A negative or NaN reach gives
      // none.
      for (int i = 0; i < static_cast<int>(p.size()); ++i)
        for (int j = i + 1; j < static_cast<int>(p.size()); ++j)
          if (std::fabs(p[i].x - p[j].x) <= reach && std::fabs(p[i].y - p[j].y) <= reach) expected.insert({i, j});
      bool twice = false;
      EXPECT_FALSE(VORMathNearPairs::Find(p, reach, [&](int i, int j) {
        // The set would hide a repeated pair, hence the flag. Pairs must arrive with the smaller
        // index first, as in the reference.
        twice = twice || !found.insert({i, j}).second;
        return false;
      }));
      EXPECT_FALSE(twice) << reach;
      EXPECT_EQ(expected, found) << p.size() << " points, reach " << reach;
    }
  // The visitor's true stops the search.
  int calls = 0;
  EXPECT_TRUE(VORMathNearPairs::Find(lattice, 1.0, [&](int, int) { return ++calls == 3; }));
  EXPECT_EQ(3, calls);
}
