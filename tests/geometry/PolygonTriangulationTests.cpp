// The polygon primitive's triangulation: exact on simple polygons of any shape and size, nothing for others.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "VOR2DPolygonGP.h"
#include "VORSceneGraphFaults.h"
#include "VORTestPolygons.h"
#include "VORTriangulationCheck.h"

namespace {

// The triangles of the primitive's groups, which must all be triangle lists.
std::vector<int> Triangulate(const std::vector<float>& iPoints, int* oGroups = nullptr) {
  // Points are x, y pairs: the ten floats of NonConvexFive give n = 5.
  int n = static_cast<int>(iPoints.size() / 2);
  // The last argument, 1, asks for the triangulation. With 0 the primitive keeps its points but
  // holds no group.
  VOR2DPolygonGP* polygon = new VOR2DPolygonGP(iPoints.data(), n, 1);
  int count = 0, groups = 0;
  const int *kinds = nullptr, *counts = nullptr, *vertices = nullptr;
  polygon->Get(count, groups, kinds, counts, vertices);
  EXPECT_EQ(n, count);
  std::vector<int> triangles;
  // The groups' vertices lie end to end, and "at" is where group g starts. The step adds counts[g]
  // before it raises g, so it moves on by the length of the group just read; in the other order it
  // would use the next group's length and read past the counts after the last group.
  for (int g = 0, at = 0; g < groups; at += counts[g], ++g) {
    EXPECT_EQ(VOR2DPolygonGP::Triangles, kinds[g]);
    // Copied, so that the result does not depend on the primitive, which is released before the
    // return.
    triangles.insert(triangles.end(), vertices + at, vertices + at + counts[g]);
  }
  if (oGroups) *oGroups = groups;
  polygon->Release();
  return triangles;
}

// Whether the points make a simple polygon; the test is silent either way.
bool IsSimpleQuietly(const std::vector<float>& iPoints) {
  testing::internal::CaptureStderr();
  bool simple = VOR2DPolygonGP::IsSimple(iPoints.data(), static_cast<int>(iPoints.size() / 2));
  EXPECT_EQ("", testing::internal::GetCapturedStderr());
  return simple;
}

// Steps back pair by pair with x kept before y: 0 0, 4 0, 0 3 becomes 0 3, 4 0, 0 0. The unsigned
// index cannot wrap, since 2 is taken away only while at least 2 is left.
std::vector<float> Reversed(std::vector<float> iPoints) {
  std::vector<float> r;
  for (std::size_t i = iPoints.size(); i >= 2; i -= 2) r.insert(r.end(), {iPoints[i - 2], iPoints[i - 1]});
  return r;
}

struct ShapeCase {
  const char* name;
  std::vector<float> points;
};

class TriangulationTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(TriangulationTest, ExactEitherWayRound) {
  const std::vector<float>& points = GetParam().points;
  ASSERT_TRUE(IsSimpleQuietly(points));
  EXPECT_EQ("", VORTriangulationCheck::Check(points, Triangulate(points)));
  std::vector<float> reversed = Reversed(points);
  ASSERT_TRUE(IsSimpleQuietly(reversed));
  EXPECT_EQ("", VORTriangulationCheck::Check(reversed, Triangulate(reversed)));
}

// At 100000 points, a method that compares each point with every other would need some 10^10
// steps, so these cases also guard the running time. The case name becomes part of the test name,
// where gtest wants it unique and without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TriangulationTest,
    testing::Values(ShapeCase{"Triangle", {0, 0, 4, 0, 0, 3}},
                    ShapeCase{"NonConvexFive", {0, 0, 10, 0, 10, 10, 5, 3, 0, 10}},
                    // Points on the straight edges, and edges that keep the same direction.
                    ShapeCase{"Collinear", {0, 0, 1, 0, 2, 0, 3, 0, 3, 1, 3, 2, 0, 2, 0, 1}},
                    ShapeCase{"Convex1000", VORTestPolygons::Convex(1000)},
                    ShapeCase{"Star1000", VORTestPolygons::Star(1000)},
                    ShapeCase{"Comb1000", VORTestPolygons::Comb(1000)},
                    ShapeCase{"Spiral1000", VORTestPolygons::Spiral(1000)},
                    ShapeCase{"Spiral100000", VORTestPolygons::Spiral(100000)},
                    ShapeCase{"Comb100000", VORTestPolygons::Comb(100000)}),
    [](const testing::TestParamInfo<ShapeCase>& iInfo) { return std::string(iInfo.param.name); });

struct RepeatedCase {
  const char* name;
  std::vector<float> points;
  std::vector<int> kept;  // the numbers of the points the triangulation works on
};

class RepeatedNeighboursTest : public testing::TestWithParam<RepeatedCase> {};

// Equal neighbours are one vertex, numbered as the first of them: the triangles are those of the outline without
// the copies, in the outline's own numbers.
TEST_P(RepeatedNeighboursTest, CountAsOneVertex) {
  const RepeatedCase& c = GetParam();
  const int n = static_cast<int>(c.points.size() / 2);
  EXPECT_EQ(c.kept, VOR2DPolygonGP::DistinctPoints(c.points.data(), n));
  EXPECT_EQ("", VORTriangulationCheck::CheckKept(c.points, c.kept, Triangulate(c.points)));
}

INSTANTIATE_TEST_SUITE_P(
    Outlines, RepeatedNeighboursTest,
    testing::Values(RepeatedCase{"ClosedByItsFirstPoint", {0, 0, 10, 0, 10, 10, 0, 10, 0, 0}, {1, 2, 3, 4}},
                    RepeatedCase{"DoubledCorner", {0, 0, 10, 0, 10, 0, 10, 10, 0, 10}, {1, 2, 4, 5}},
                    RepeatedCase{"RunsEverywhere", {0, 0, 0, 0, 4, 0, 4, 0, 4, 0, 4, 3, 0, 0, 0, 0}, {1, 3, 6}},
                    // Minus zero is the same coordinate; the next float up is another point.
                    RepeatedCase{"SignedZero", {0, 0, -0.0f, 0, 4, 0, 0, 3}, {1, 3, 4}}),
    [](const testing::TestParamInfo<RepeatedCase>& iInfo) { return std::string(iInfo.param.name); });

TEST(PolygonPrimitive, NeighboursThatDifferAtAllStayTwoVertices) {
  // As the exact predicates see them: two points a float apart are two corners.
  const std::vector<float> points = {0, 0, 4, 0, 4, 0x1p-20f, 0, 3};
  EXPECT_EQ(std::vector<int>({1, 2, 3, 4}), VOR2DPolygonGP::DistinctPoints(points.data(), 4));
  std::vector<int> triangles = Triangulate(points);
  EXPECT_EQ(6u, triangles.size());
  for (int vertex : {1, 2, 3, 4}) EXPECT_NE(triangles.end(), std::find(triangles.begin(), triangles.end(), vertex)) << vertex;
}

struct RefusedCase {
  const char* name;
  std::vector<float> points;
};

class RefusedPolygonTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPolygonTest, NotSimpleGivesNoGroup) {
  const std::vector<float>& points = GetParam().points;
  EXPECT_FALSE(IsSimpleQuietly(points));
  int groups = -1;
  EXPECT_TRUE(Triangulate(points, &groups).empty());
  EXPECT_EQ(0, groups);
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, RefusedPolygonTest,
    testing::Values(RefusedCase{"Bowtie", {0, 0, 1, 1, 1, 0, 0, 1}}, RefusedCase{"TwoPoints", {0, 0, 1, 1}},
                    RefusedCase{"AllOnALine", {0, 0, 1, 0, 2, 0}},
                    RefusedCase{"RepeatedPoint", {0, 0, 2, 0, 2, 2, 2, 0, 0, 2}},
                    // Repeated neighbours do not make a crossing outline simple, nor one point a surface.
                    RefusedCase{"BowtieClosedByItsFirstPoint", {0, 0, 1, 1, 1, 0, 0, 1, 0, 0}},
                    RefusedCase{"OnePointThrice", {2, 2, 2, 2, 2, 2}},
                    RefusedCase{"TwoPointsRepeated", {0, 0, 0, 0, 1, 1, 1, 1}},
                    RefusedCase{"TouchingItself", {0, 0, 4, 0, 4, 4, 2, 0, 0, 4}},
                    // An edge turning back along the one before it.
                    RefusedCase{"Spike", {0, 0, 4, 0, 2, 0, 2, 2}},
                    RefusedCase{"NaN", {0, 0, 1, 0, NAN, 1}}),
    [](const testing::TestParamInfo<RefusedCase>& iInfo) { return std::string(iInfo.param.name); });

TEST(PolygonPrimitive, WithoutTriangulationOrPointsItHoldsNoGroup) {
  const float square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  // The cast gives the three tuples one type, without which the braced list could not be deduced.
  for (auto [points, count, flag] : {std::tuple{square, 4, 0}, std::tuple{static_cast<const float*>(nullptr), 4, 1},
                                     std::tuple{square, -3, 1}}) {
    VOR2DPolygonGP* polygon = new VOR2DPolygonGP(points, count, flag);
    // Started at -1, so that a 0 below must have been written by Get.
    int n = -1, groups = -1;
    const int *kinds = nullptr, *counts = nullptr, *vertices = nullptr;
    polygon->Get(n, groups, kinds, counts, vertices);
    // Flag 0 keeps the 4 points; a null array or a count of -3 leaves 0.
    EXPECT_EQ(points && count > 0 ? count : 0, n);
    EXPECT_EQ(0, groups);
    polygon->Release();
  }
}

TEST(PolygonPrimitive, ReplacedGroupsServeOnePrimitiveOnly) {
  VORSceneGraphFaults::ReplaceNextPolygonGroups(7, {VOR2DPolygonGP::Outline}, {3}, {1, 2, 3});
  const float square[] = {0, 0, 1, 0, 1, 1, 0, 1};
  // The first primitive takes the replacement and reports 7 points although it was given 4. The
  // second is back to its own 4.
  for (int expected : {7, 4}) {
    VOR2DPolygonGP* polygon = new VOR2DPolygonGP(square, 4, 1);
    int n = 0, groups = 0;
    const int *kinds = nullptr, *counts = nullptr, *vertices = nullptr;
    polygon->Get(n, groups, kinds, counts, vertices);
    EXPECT_EQ(expected, n);
    polygon->Release();
  }
  // The replacement is set through static calls and outlives this test if no primitive took it, so
  // it is cleared for the tests that follow.
  VORSceneGraphFaults::Clear();
}

}  // namespace
