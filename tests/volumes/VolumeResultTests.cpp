// Volume results: the mesh stored as points and triangles, the arrays handed out, the orientation pass, resets.
#include <cmath>
#include <limits>

#include "VORMelAttrAccessToolbox.h"
#include "VORSpecFaults.h"
#include "VolumeTestSupport.h"

namespace {

// Runs a volume result against a builder whose mesh the test chooses, and checks both the stored
// attributes and what the interface hands out. ComputeResult takes the sag from the view above,
// asks the description's builder for a mesh and stores it as PointsCoord and TrianglesIndex.
// Triangle indexes keep the mesh's vertex numbers, which start at 1, so point index 0 is a filler
// at the origin. GetPoint counts positions from 1, which puts vertex v at position v + 1. Tests
// change the builder or the view before they call Compute.
class VolumeResultTest : public VolumeTest {
 protected:
  void SetUp() override {
    VolumeTest::SetUp();
    builder = VORTestMeshBuilder::Of(description);
    // Two triangles over the four corners of a unit square.
    builder->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    builder->triangles = {1, 2, 3, 1, 3, 4};
    volume = result;
  }
  void TearDown() override {
    // The handle is dropped before the base class takes down the features it refers to.
    volume = nullptr;
    VolumeTest::TearDown();
  }
  HRESULT Compute() { return volume->ComputeResult(nullptr, 0.0, VORMathTransformation()); }
  int Size(const char* iName) { return VORMelAttrAccessToolbox::GetListSize(result, iName); }
  // Reads the attribute itself, position by position from 1, so it shows what was stored and not
  // the array GetTriangles prepares.
  std::vector<int> StoredTriangles() {
    std::vector<int> values;
    for (int i = 1; i <= Size("TrianglesIndex"); ++i) {
      int v = 0;
      VORMelAttrAccessToolbox::GetInteger(result, "TrianglesIndex", v, i);
      values.push_back(v);
    }
    return values;
  }
  // Not owned: it points at the builder of the description feature and is good only while that
  // feature lives.
  VORTestMeshBuilder* builder = nullptr;
  VORIMel3DClippingVolumeResult_var volume;
};

TEST_F(VolumeResultTest, TwoTrianglesStoreFifteenValuesAndSixIndexes) {
  EXPECT_FALSE(volume->HasResult());
  ASSERT_EQ(S_OK, Compute());
  // Four vertices and the filler at index 0 make 5 points of 3 coordinates.
  EXPECT_EQ(15, Size("PointsCoord"));
  EXPECT_EQ(std::vector<int>({1, 2, 3, 1, 3, 4}), StoredTriangles());
  EXPECT_TRUE(volume->HasResult());
  EXPECT_EQ(5, volume->GetPointCount());
  EXPECT_EQ(2, volume->GetTriangleCount());
  double x = -1, y = -1, z = -1;
  ASSERT_EQ(S_OK, volume->GetPoint(1, x, y, z));  // point index 0 belongs to no triangle
  EXPECT_EQ(0.0, x + y + z);
  // Position 4 is index 3, the vertex (1, 1, 0).
  ASSERT_EQ(S_OK, volume->GetPoint(4, x, y, z));
  EXPECT_EQ(1.0, x);
  EXPECT_EQ(1.0, y);
  int a = 0, b = 0, c = 0;
  ASSERT_EQ(S_OK, volume->GetTriangle(2, a, b, c));
  EXPECT_EQ(1, a);
  EXPECT_EQ(4, c);
  // The arrays are made once and handed out again.
  const VORMathPoint *points = nullptr, *again = nullptr;
  EXPECT_EQ(S_OK, volume->GetPoints(points));
  EXPECT_EQ(S_OK, volume->GetPoints(again));
  EXPECT_EQ(points, again);
  // A result present is not computed again.
  EXPECT_EQ(S_OK, Compute());
  // Counts calls to the builder, so a second build that gave the same mesh would still show.
  EXPECT_EQ(1, builder->builds);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(VolumeResultTest, OnlyTheVerticesTrianglesUseAreStored) {
  // Ten vertices, one triangle over 2, 5 and 9: the others hold the origin, and nothing lies past 9.
  builder->vertices.clear();
  for (int i = 1; i <= 10; ++i) builder->vertices.push_back(VORMathPoint(i, 10 * i, 100 * i));
  builder->triangles = {2, 5, 9};
  ASSERT_EQ(S_OK, Compute());
  ASSERT_EQ(10, volume->GetPointCount());
  for (int index = 0; index <= 9; ++index) {
    SCOPED_TRACE(index);
    double x = -1, y = -1, z = -1;
    // The highest index used is 9, so indexes 0 to 9 make 10 points and vertex 10 is not stored.
    ASSERT_EQ(S_OK, volume->GetPoint(index + 1, x, y, z));
    bool used = index == 2 || index == 5 || index == 9;
    // Vertex i was made as (i, 10i, 100i), so a point stored under the wrong index shows in all
    // three coordinates; k = 0 gives the origin.
    const double k = used ? index : 0;
    EXPECT_EQ(std::vector<double>({k, 10 * k, 100 * k}), std::vector<double>({x, y, z}));
  }
}

TEST_F(VolumeResultTest, SagIsTheClippingSagOverTheViewScale) {
  VORTest3DClipping::Of(view)->sag = 0.5;
  static_cast<VORTestViewPositioning*>(VORIDftViewPositioning_var(view)._raw())->scale = 2.0;
  ASSERT_EQ(S_OK, Compute());
  // 0.5 / 2.0 = 0.25: a view drawn at twice the size needs a mesh twice as fine.
  EXPECT_DOUBLE_EQ(0.25, builder->lastSag);
}

TEST_F(VolumeResultTest, IndexesOutsideOneToCountAndEmptyResults) {
  double x = 0, y = 0, z = 0;
  int a = 0, b = 0, c = 0;
  EXPECT_EQ(E_FAIL, volume->GetPoint(1, x, y, z));
  EXPECT_EQ(E_FAIL, volume->GetTriangle(1, a, b, c));
  // Starts as a non-null address so that the check below proves the call sets it to null on
  // failure.
  const VORMathPoint* points = reinterpret_cast<const VORMathPoint*>(this);
  EXPECT_EQ(E_FAIL, volume->GetPoints(points));
  EXPECT_EQ(nullptr, points);
  ASSERT_EQ(S_OK, Compute());
  // An empty result answers E_FAIL, but a position outside a filled one answers -10203, so the two
  // can be told apart. Five points allow 1 to 5.
  for (int i : {0, 6, -1}) EXPECT_EQ(-10203, volume->GetPoint(i, x, y, z)) << i;
  for (int i : {0, 3, -1}) EXPECT_EQ(-10203, volume->GetTriangle(i, a, b, c)) << i;
}

TEST_F(VolumeResultTest, OpposedNeighboursAreTurnedInTheArrayOnly) {
  // The triangles share the edge between 1 and 3 and both run it from 3 to 1, which means they
  // face opposite ways. Turning the second to {1, 3, 4} makes it run from 1 to 3.
  builder->triangles = {1, 2, 3, 1, 4, 3};
  ASSERT_EQ(S_OK, Compute());
  const int* triangles = nullptr;
  ASSERT_EQ(S_OK, volume->GetTriangles(triangles));
  EXPECT_EQ(std::vector<int>({1, 2, 3, 1, 3, 4}), std::vector<int>(triangles, triangles + 6));
  EXPECT_EQ(std::vector<int>({1, 2, 3, 1, 4, 3}), StoredTriangles());
}

TEST_F(VolumeResultTest, ResetEmptiesBothListsAndTheNextComputeBuildsAgain) {
  // Resetting a result that was never computed succeeds too.
  EXPECT_EQ(S_OK, volume->ResetResult());
  ASSERT_EQ(S_OK, Compute());
  const VORMathPoint* points = nullptr;
  // Has the point array made before the reset, so that the E_FAIL below shows it is not handed out
  // afterwards.
  volume->GetPoints(points);
  EXPECT_EQ(S_OK, volume->ResetResult());
  EXPECT_EQ(0, Size("PointsCoord"));
  EXPECT_EQ(0, Size("TrianglesIndex"));
  EXPECT_EQ(E_FAIL, volume->GetPoints(points));
  ASSERT_EQ(S_OK, Compute());
  EXPECT_EQ(2, builder->builds);
}

TEST_F(VolumeResultTest, StrayListsAreEmptiedBeforeTheMeshIsStored) {
  // Triangles without points count as no result; they must not shift the new ones.
  for (int v : {7, 8, 9, 4}) VORMelAttrAccessToolbox::SetInteger(result, "TrianglesIndex", v, 0);
  ASSERT_EQ(S_OK, Compute());
  EXPECT_EQ(std::vector<int>({1, 2, 3, 1, 3, 4}), StoredTriangles());
  EXPECT_EQ(15, Size("PointsCoord"));
}

struct ScaleCase {
  const char* name;
  double scale, sag;
};

class VolumeScaleTest : public VolumeResultTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(VolumeScaleTest, ScaleAndSagMustBeFiniteAndAboveZero) {
  static_cast<VORTestViewPositioning*>(VORIDftViewPositioning_var(view)._raw())->scale = GetParam().scale;
  VORTest3DClipping::Of(view)->sag = GetParam().sag;
  EXPECT_EQ(E_UNEXPECTED, Compute());
  // The refusal comes before the builder is asked, so no mesh is made with an unusable sag.
  EXPECT_EQ(0, builder->builds);
  EXPECT_FALSE(volume->HasResult());
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Each case spoils one value and keeps the other usable. TinyScale is finite and above zero, yet
// 0.1 / 1e-320 overflows to infinity, so the quotient needs a check of its own.
INSTANTIATE_TEST_SUITE_P(Cases, VolumeScaleTest,
                         testing::Values(ScaleCase{"ZeroScale", 0, 0.1}, ScaleCase{"NegativeScale", -1, 0.1},
                                         ScaleCase{"NaNScale", kNaN, 0.1}, ScaleCase{"InfiniteScale", kInf, 0.1},
                                         ScaleCase{"TinyScale", 1e-320, 0.1}, ScaleCase{"ZeroSag", 1, 0},
                                         ScaleCase{"NaNSag", 1, kNaN}, ScaleCase{"InfiniteSag", 1, kInf},
                                         ScaleCase{"NegativeSag", 1, -0.1}),
                         [](const testing::TestParamInfo<ScaleCase>& iInfo) { return std::string(iInfo.param.name); });

// Covers a null mesh, a mesh without triangles and a failed write, in that order. Each leaves no
// result behind, which is why the next Compute goes to the builder again.
TEST_F(VolumeResultTest, FailuresLeaveTheResultEmpty) {
  builder->none = true;
  EXPECT_EQ(E_UNEXPECTED, Compute());
  builder->none = false;
  builder->triangles.clear();
  EXPECT_EQ(E_UNEXPECTED, Compute());
  EXPECT_EQ(0, Size("TrianglesIndex"));
  builder->triangles = {1, 2, 3};
  VORSpecFaults::FailWrites(result, "PointsCoord");
  EXPECT_EQ(E_UNEXPECTED, Compute());
  // The write to PointsCoord fails, and the triangles must be gone as well: indexes without points
  // would be half a result.
  EXPECT_EQ(0, Size("TrianglesIndex"));
  EXPECT_EQ(0, Size("PointsCoord"));
  EXPECT_FALSE(log.Assertions().empty());
}

TEST_F(VolumeResultTest, WithoutBuilderOrViewAboveItAnswersUnexpected) {
  // Its father is the view, which builds no mesh.
  VORBaseUnknown_var orphan = NewFeature("VolumeResult", "Mel3DInfrastructure.feat", view);
  EXPECT_EQ(E_UNEXPECTED, VORIMel3DClippingVolumeResult_var(orphan)->ComputeResult(nullptr, 0, VORMathTransformation()));
  VORBaseUnknown_var lonely = NewFeature("VolumeTestDescription", kVolumeCatalog, nullptr);
  VORBaseUnknown_var below = NewFeature("VolumeResult", "Mel3DInfrastructure.feat", lonely);
  // This description can supply a mesh, so the failure comes from having no view above it to give
  // sag and scale.
  VORTestMeshBuilder::Of(lonely)->triangles = {1, 2, 3};
  EXPECT_EQ(E_UNEXPECTED, VORIMel3DClippingVolumeResult_var(below)->ComputeResult(nullptr, 0, VORMathTransformation()));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

TEST_F(VolumeResultTest, ATriangleIndexAtOrAboveThePointCountBuildsNoArray) {
  ASSERT_EQ(S_OK, Compute());
  // Position 2 overwrites the second index of the first triangle, turning {1, 2, 3} into {1, 5,
  // 3}.
  VORMelAttrAccessToolbox::SetInteger(result, "TrianglesIndex", 5, 2);  // 5 points: indexes 0 to 4
  const int* triangles = nullptr;
  EXPECT_EQ(E_FAIL, volume->GetTriangles(triangles));
  EXPECT_EQ(nullptr, triangles);
  VORMelAttrAccessToolbox::SetInteger(result, "TrianglesIndex", -3, 2);  // a negative one reads as 0
  // The earlier refusal is not remembered: once the index is usable, the same call makes the
  // array.
  ASSERT_EQ(S_OK, volume->GetTriangles(triangles));
  EXPECT_EQ(0, triangles[1]);
}

TEST_F(VolumeResultTest, ErrorStatusIsStoredUnchanged) {
  int status = -1;
  EXPECT_EQ(S_OK, volume->GetErrorTesselStatus(status));
  EXPECT_EQ(0, status);
  // A negative value must come back as it is, unlike a negative triangle index.
  EXPECT_EQ(S_OK, volume->SetErrorTesselStatus(-42));
  EXPECT_EQ(S_OK, volume->GetErrorTesselStatus(status));
  EXPECT_EQ(-42, status);
}

}  // namespace
