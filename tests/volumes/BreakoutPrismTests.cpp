// The breakout prism: caps from the polygon primitive's groups on planes A and B, two side triangles per edge.
#include <map>
#include <set>
#include <utility>

#include "VOR2DPolygonGP.h"
#include "VORIPolyMesh.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORSceneGraphFaults.h"
#include "VolumeTestSupport.h"

namespace {

// Builds prisms from a breakout's plane, profile and depth offset, and checks the returned mesh by
// vertex and triangle number, both counted from 1. SetUp stores a square on z = 10 with its depth
// plane at z = 5; tests may replace the profile, the plane or the triangulation before they call
// Build. With n profile points, vertices 1 to n lie on plane A and vertex i + n is the copy of
// vertex i on plane B. Cap triangles come in pairs, A then B, and the side triangles follow. The
// caller releases the mesh Build returns.
class BreakoutPrismTest : public VolumeTest {
 protected:
  void SetUp() override {
    VolumeTest::SetUp();
    breakout = NewBreakout();
    access = breakout;
    // A null handle ends SetUp here; googletest then skips the test body but still runs TearDown.
    ASSERT_TRUE(access);
    access->SetPolygonDefPlane(VORMathPlane(VORMathPoint(0, 0, 10), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)));
    SetProfile({0, 0, 2, 0, 2, 2, 0, 2});
    access->SetDepthOffset(-5);
  }
  void TearDown() override {
    access = nullptr;
    breakout = nullptr;
    VolumeTest::TearDown();
  }
  void SetProfile(const std::vector<double>& iUV) {
    std::vector<VORMathPoint2D> points;
    // Testing i + 1 drops a last value without a partner and copes with an empty list, where
    // size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < iUV.size(); i += 2) points.emplace_back(iUV[i], iUV[i + 1]);
    VORListPtrVORMathPoint2D list;
    // The list holds addresses into points, so the vector must be complete first: a later
    // emplace_back could move its elements.
    for (VORMathPoint2D& point : points) list.Append(&point);
    ASSERT_EQ(S_OK, access->SetPolygonDef(list));
  }
  VORIPolyMesh* Build(double iExtent = 0.0, const VORMathTransformation& iTransfo = VORMathTransformation()) {
    return VORIMelVolumeResultBuilder_var(breakout)->BuildVolumeMesh(VORBaseUnknown_var(ResultOf(breakout)), 0.1,
                                                                     iExtent, iTransfo);
  }
  static std::vector<int> Triangle(VORIPolyMesh* iMesh, int iTriangle) {
    // Vertex numbers start at 1, so a triangle the call leaves unfilled stays 0, 0, 0 and matches
    // no expected one.
    int a = 0, b = 0, c = 0;
    iMesh->GetTriangle(iTriangle, a, b, c);
    return {a, b, c};
  }
  static VORMathPoint Vertex(VORIPolyMesh* iMesh, int iVertex) {
    VORMathPoint p;
    iMesh->GetVertex(iVertex, p);
    return p;
  }
  VORBaseUnknown_var breakout;
  VORIMelBreakoutDescriptionAccess_var access;
};

TEST_F(BreakoutPrismTest, FourPointsGiveEightVerticesFourCapAndEightSideTriangles) {
  VORIPolyMesh* mesh = Build();
  ASSERT_NE(nullptr, mesh);
  EXPECT_EQ(8, mesh->GetVertexCount());
  // Each cap of four points takes 4 - 2 = 2 triangles and each of the four edges takes 2, so 2 * 2
  // + 4 * 2 = 12.
  ASSERT_EQ(12, mesh->GetTriangleCount());
  // The last two triangles belong to the edge from point 4 back to point 1, so they show that the
  // sides wrap around and close.
  EXPECT_EQ(std::vector<int>({4, 8, 1}), Triangle(mesh, 11));
  EXPECT_EQ(std::vector<int>({8, 5, 1}), Triangle(mesh, 12));
  // Plane A is the profile plane, plane B the depth plane; the caps turn opposite ways.
  EXPECT_EQ(10.0, Vertex(mesh, 1).z);
  // Vertex 5 is point 1 on plane B, at 10 + (-5) = 5 along the normal.
  EXPECT_EQ(5.0, Vertex(mesh, 5).z);
  EXPECT_EQ(2.0, Vertex(mesh, 7).x);
  std::vector<int> a = Triangle(mesh, 1), b = Triangle(mesh, 2);
  // Adding 4 moves a triangle to plane B, and swapping its last two vertices reverses its turn:
  // {1, 2, 3} gives {5, 7, 6}.
  EXPECT_EQ(std::vector<int>({a[0] + 4, a[2] + 4, a[1] + 4}), b);
  mesh->Release();
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(BreakoutPrismTest, ExtentMovesPlaneAAlongTheNormalAndTheTransformationCarriesBoth) {
  VORIPolyMesh* mesh = Build(3.0, VORMathTransformation::Translation({100, 0, 0}));
  ASSERT_NE(nullptr, mesh);
  // The extent lifts plane A from 10 to 13 while plane B stays at 5, so the prism grows from 5 to
  // 8 deep.
  EXPECT_EQ(13.0, Vertex(mesh, 1).z);
  EXPECT_EQ(100.0, Vertex(mesh, 1).x);
  EXPECT_EQ(5.0, Vertex(mesh, 5).z);
  mesh->Release();
}

TEST_F(BreakoutPrismTest, AnOutlineGroupIsSkippedAndTheGroupsAfterItReadInPlace) {
  // The outline owns the first four numbers, so the triangles start at the fifth. Skipping the
  // group without passing its numbers would read {1, 2, 3} and {4, 1, 2}; the first looks right,
  // and the check on triangle 3 is what tells them apart.
  VORSceneGraphFaults::ReplaceNextPolygonGroups(4, {VOR2DPolygonGP::Outline, VOR2DPolygonGP::Triangles}, {4, 6},
                                                {1, 2, 3, 4, 1, 2, 3, 1, 3, 4});
  VORIPolyMesh* mesh = Build();
  ASSERT_NE(nullptr, mesh);
  ASSERT_EQ(12, mesh->GetTriangleCount());
  EXPECT_EQ(std::vector<int>({1, 2, 3}), Triangle(mesh, 1));
  EXPECT_EQ(std::vector<int>({5, 7, 6}), Triangle(mesh, 2));
  EXPECT_EQ(std::vector<int>({1, 3, 4}), Triangle(mesh, 3));
  EXPECT_TRUE(log.Saw("Unexpected Type"));
  mesh->Release();
}

struct GroupCase {
  const char* name;
  int kind;
  std::vector<int> vertices;
  std::vector<int> firstA, secondA;  // the plane-A triangles of the first two steps
};

class BreakoutGroupTest : public BreakoutPrismTest, public testing::WithParamInterface<GroupCase> {};

// The strip 2, 3, 1, 4 gives {2, 3, 1}, then 3, 1, 4 with its last two swapped to {3, 4, 1},
// because every second step of a strip turns the other way. The fan keeps its first vertex, giving
// {1, 2, 3} and {1, 3, 4}. Both steps are read at triangles 1 and 3, as their plane-B copies sit
// at 2 and 4.
TEST_P(BreakoutGroupTest, StripsAndFansGiveTheirTriangles) {
  const GroupCase& c = GetParam();
  VORSceneGraphFaults::ReplaceNextPolygonGroups(4, {c.kind}, {static_cast<int>(c.vertices.size())}, c.vertices);
  VORIPolyMesh* mesh = Build();
  ASSERT_NE(nullptr, mesh);
  EXPECT_EQ(c.firstA, Triangle(mesh, 1));
  EXPECT_EQ(c.secondA, Triangle(mesh, 3));
  mesh->Release();
}

INSTANTIATE_TEST_SUITE_P(Groups, BreakoutGroupTest,
                         testing::Values(GroupCase{"Strip", VOR2DPolygonGP::Strip, {2, 3, 1, 4}, {2, 3, 1}, {3, 4, 1}},
                                         GroupCase{"IndexedFan", VOR2DPolygonGP::IndexedFan, {1, 2, 3, 4}, {1, 2, 3},
                                                   {1, 3, 4}}),
                         [](const testing::TestParamInfo<GroupCase>& iInfo) { return std::string(iInfo.param.name); });

TEST_F(BreakoutPrismTest, FivePointNonConvexProfile) {
  // The point (5, 3) makes a notch, so a plain fan from the first point could leave the outline.
  // The counts still follow the rule: 2 * 5 vertices and 2 * 3 + 2 * 5 = 16 triangles.
  SetProfile({0, 0, 10, 0, 10, 10, 5, 3, 0, 10});
  VORIPolyMesh* mesh = Build();
  ASSERT_NE(nullptr, mesh);
  EXPECT_EQ(10, mesh->GetVertexCount());
  EXPECT_EQ(16, mesh->GetTriangleCount());
  mesh->Release();
}

struct RepeatCase {
  const char* name;
  std::vector<double> uv;
  std::vector<int> corners;  // the profile's numbers of the points the prism stands on
};

class BreakoutRepeatTest : public BreakoutPrismTest, public testing::WithParamInterface<RepeatCase> {};

// A point repeated in a row is one corner: the prism of the distinct points, vertices numbered as the profile
// numbers them, closed, no triangle without area and none on a repeated copy.
TEST_P(BreakoutRepeatTest, RepeatedPointsMakeOneCorner) {
  const RepeatCase& c = GetParam();
  SetProfile(c.uv);
  VORIPolyMesh* mesh = Build();
  ASSERT_NE(nullptr, mesh);
  // n counts the stored points with their copies and k the distinct corners. ClosedOutline has n =
  // 5 and k = 4: 10 vertices, but 4 + 8 = 12 triangles.
  const int n = static_cast<int>(c.uv.size() / 2), k = static_cast<int>(c.corners.size());
  EXPECT_EQ(2 * n, mesh->GetVertexCount());
  ASSERT_EQ(2 * (k - 2) + 2 * k, mesh->GetTriangleCount());
  std::set<int> allowed;
  for (int corner : c.corners) allowed.insert({corner, corner + n});
  std::map<std::pair<int, int>, int> edges;
  double capArea = 0;
  for (int t = 1; t <= mesh->GetTriangleCount(); ++t) {
    SCOPED_TRACE(t);
    std::vector<int> v = Triangle(mesh, t);
    for (int vertex : v) EXPECT_EQ(1u, allowed.count(vertex)) << vertex;
    // The norm of the cross product is twice the triangle's area.
    VORMathVector twice = (Vertex(mesh, v[1]) - Vertex(mesh, v[0])) ^ (Vertex(mesh, v[2]) - Vertex(mesh, v[0]));
    EXPECT_GT(twice.GetNorm(), 0.0);
    // Three numbers up to n mean a cap triangle on plane A. These areas carry no sign, so an
    // overlap or a triangle outside the outline would push the sum above 10 * 10.
    if (v[0] <= n && v[1] <= n && v[2] <= n) capArea += twice.GetNorm() / 2;
    // Edges are counted with their direction: a closed surface that turns one way throughout uses
    // each direction once, with the reverse in the neighbouring triangle.
    for (int e = 0; e < 3; ++e) ++edges[{v[e], v[(e + 1) % 3]}];
  }
  EXPECT_DOUBLE_EQ(100.0, capArea);
  for (const auto& [edge, uses] : edges) {
    EXPECT_EQ(1, uses);
    EXPECT_EQ(1, edges.count({edge.second, edge.first})) << edge.first << "-" << edge.second;
  }
  mesh->Release();
  EXPECT_TRUE(log.Assertions().empty());
}

// The first copy of a run gives the corner its number, so DoubledCorner skips point 3. A last
// point equal to the first folds into point 1, so RepeatedAtBothEnds leaves out 8 as well as 2, 5
// and 6.
INSTANTIATE_TEST_SUITE_P(
    Profiles, BreakoutRepeatTest,
    testing::Values(RepeatCase{"ClosedOutline", {0, 0, 10, 0, 10, 10, 0, 10, 0, 0}, {1, 2, 3, 4}},
                    RepeatCase{"DoubledCorner", {0, 0, 10, 0, 10, 0, 10, 10, 0, 10}, {1, 2, 4, 5}},
                    RepeatCase{"RepeatedAtBothEnds", {0, 0, 0, 0, 10, 0, 10, 10, 10, 10, 10, 10, 0, 10, 0, 0},
                               {1, 3, 4, 7}}),
    [](const testing::TestParamInfo<RepeatCase>& iInfo) { return std::string(iInfo.param.name); });

TEST_F(BreakoutPrismTest, RepeatedPointsLeaveACrossingProfileRefused) {
  // Crossing itself, with its first point repeated at the end; and points that are all one.
  for (const std::vector<double>& uv : {std::vector<double>{0, 0, 1, 1, 1, 0, 0, 1, 0, 0},
                                         std::vector<double>{0, 0, 10, 0, 10, 0, 0, 0},
                                         std::vector<double>{5, 5, 5, 5, 5, 5}}) {
    SetProfile(uv);
    // Cleared on each pass, so an assertion from an earlier profile cannot stand in for a missing
    // one.
    log.Clear();
    EXPECT_EQ(nullptr, Build());
    EXPECT_FALSE(log.Assertions().empty());
  }
}

TEST_F(BreakoutPrismTest, AStoredPlaneWithHugeCoefficientsIsAFrameOrNone) {
  auto store = [&](std::initializer_list<double> iCoefficients) {
    // The old coefficients must go first, since writing at position 0 adds to the end of the list.
    ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::RemoveAll(breakout, "PolygonDefPlane"));
    for (double value : iCoefficients)
      ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetDouble(breakout, "PolygonDefPlane", value, 0));
  };
  // A huge first column is still a direction: the caps lie on z = 5 and, 5 below, on z = 0.
  store({1e200, 0, 0, 1e200, 1, 0, 0, 0, 1, 0, 0, 5});
  VORIPolyMesh* mesh = Build();
  ASSERT_NE(nullptr, mesh);
  for (int v = 1; v <= mesh->GetVertexCount(); ++v) {
    SCOPED_TRACE(v);
    // Checked apart from z, because an overflow in x or y would not show in the comparison below.
    ASSERT_TRUE(Vertex(mesh, v).IsFinite());
    EXPECT_NEAR(v <= 4 ? 5.0 : 0.0, Vertex(mesh, v).z, 1e-12);
  }
  mesh->Release();
  // Columns whose projection overflows make no plane: no depth plane, no prism, and an assertion says so.
  store({1, -1.35e308, 0, 1, -1.35e308, 0, 0.25, 0, 1, 0, 0, 5});
  VORMathPlane depth;
  EXPECT_EQ(E_FAIL, access->GetDepthPlane(depth));
  log.Clear();
  EXPECT_EQ(nullptr, Build());
  EXPECT_FALSE(log.Assertions().empty());
}

TEST_F(BreakoutPrismTest, NoPrismWhenTheTriangulationDoesNotFitTheProfile) {
  // The replacement speaks of 5 points while the profile has four. It serves the next
  // triangulation, so it is set again before each Build.
  VORSceneGraphFaults::ReplaceNextPolygonGroups(5, {VOR2DPolygonGP::Triangles}, {6}, {1, 2, 3, 1, 3, 4});
  EXPECT_EQ(nullptr, Build());
  // Vertex numbers outside the profile, and too few triangles, would leave a mesh that is no closed prism.
  VORSceneGraphFaults::ReplaceNextPolygonGroups(4, {VOR2DPolygonGP::Triangles}, {6}, {1, 2, 3, 1, 3, 9});
  EXPECT_EQ(nullptr, Build());
  VORSceneGraphFaults::ReplaceNextPolygonGroups(4, {VOR2DPolygonGP::Triangles}, {3}, {1, 2, 3});
  EXPECT_EQ(nullptr, Build());
  SetProfile({0, 0, 1, 1, 1, 0, 0, 1});  // crossing itself
  EXPECT_EQ(nullptr, Build());
  EXPECT_FALSE(log.Assertions().empty());
}

}  // namespace
