// The mathematics the layout code builds on.
#include <gtest/gtest.h>

#include "VORMath2D.h"
#include "VORMath3x3Matrix.h"
#include "VORMathLine.h"
#include "VORMathPlane.h"
#include "VORMathTransformation.h"

namespace {
void ExpectNear(const VORMathVector& a, const VORMathVector& b) {
  EXPECT_NEAR(a.x, b.x, 1e-12);
  EXPECT_NEAR(a.y, b.y, 1e-12);
  EXPECT_NEAR(a.z, b.z, 1e-12);
}
}  // namespace

TEST(MathPlane, ThePointAndNormalConstructorGivesARightHandedFrame) {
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
  VORMathPlane plane(VORMathPoint(0, 0, 1), VORMathVector(1, 0, 0), VORMathVector(1, 1, 0));
  ExpectNear(VORMathVector(0, 1, 0), plane.GetSecondDirection());  // made orthogonal
  double u = 0, v = 0;
  plane.Project(VORMathPoint(3, 4, 9), u, v);
  EXPECT_DOUBLE_EQ(3, u);
  EXPECT_DOUBLE_EQ(4, v);
  EXPECT_DOUBLE_EQ(8, plane.GetSignedDistance(VORMathPoint(3, 4, 9)));
  EXPECT_DOUBLE_EQ(2, plane.DistanceTo(VORMathPoint(0, 0, -1)));
  EXPECT_EQ(VORMathPoint(3, 4, 1), plane.Project(VORMathPoint(3, 4, 9)));
}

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
  EXPECT_EQ(-1, VORMath3x3Matrix(1, 2, 3, 2, 4, 6, 0, 0, 1).Inverse(inverse));
}

TEST(MathTransformation, ComposesInvertsAndMovesPlanes) {
  VORMathTransformation rotation = VORMathTransformation::Rotation(VORMathPoint(1, 0, 0), VORMathVector(0, 0, 1), VORPIBY2);
  VORMathPoint moved = rotation * VORMathPoint(2, 0, 0);
  EXPECT_NEAR(1, moved.x, 1e-12);
  EXPECT_NEAR(1, moved.y, 1e-12);
  VORMathTransformation inverse;
  ASSERT_EQ(0, rotation.Inverse(inverse));
  EXPECT_TRUE((inverse * rotation).IsIdentity(1e-12));
  VORMathPlane plane = VORMathTransformation::Translation(VORMathVector(0, 0, 5)).ApplyToPlane(VORMathOIJ);
  EXPECT_EQ(VORMathPoint(0, 0, 5), plane.GetOrigin());
  double c[12];
  rotation.GetCoefficients(c);
  VORMathTransformation copy;
  copy.SetCoefficients(c);
  EXPECT_TRUE((copy * inverse).IsIdentity(1e-12));
}

TEST(Math2D, SignedAnglesAndParallelism) {
  VORMathVector2D x(1, 0), y(0, 2);
  EXPECT_NEAR(VORPIBY2, x.GetAngleTo(y), 1e-12);
  EXPECT_NEAR(-VORPIBY2, y.GetAngleTo(x), 1e-12);
  EXPECT_TRUE(x.IsParallel(VORMathVector2D(-3, 0), 1e-9));
  EXPECT_EQ(0.0, x.GetAngleTo(VORMathVector2D()));
  VORMathLine2D line(VORMathPoint2D(1, 1), VORMathVector2D(0, 5));
  EXPECT_DOUBLE_EQ(2, line.Project(VORMathPoint2D(7, 3)));
  VORMathLine line3(VORMathPoint(0, 0, 0), VORMathVector(0, 0, 3));
  EXPECT_DOUBLE_EQ(4, line3.Project(VORMathPoint(1, 1, 4)));
  EXPECT_DOUBLE_EQ(std::sqrt(2.0), line3.DistanceTo(VORMathPoint(1, 1, 4)));
}
