// Corrupt volume and breakout attributes: every reader stays inside what is stored and refuses what makes no mesh.
#include <cmath>
#include <functional>
#include <limits>

#include "VORIPolyMesh.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORRawColl.h"
#include "VORISpecAttrAccess.h"
#include "VolumeTestSupport.h"

namespace {

// Writes damaged lists straight into the attributes and then reads them back through the volume
// result and breakout interfaces. One suite covers the stored points and triangles, the other the
// plane, profile and depth a prism is built from, and a last test covers a link to the wrong kind
// of object. Each suite starts with an intact case, so a reader that refused everything would fail
// too. Where a call's answer goes unchecked, the test asks only that the call returns.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Replaces the whole list in one write by attribute key, so none of the checks in the breakout's
// own setters come into play. An empty iValues stores an empty list.
void SetDoubles(const VORBaseUnknown_var& iFeature, const char* iName, const std::vector<double>& iValues) {
  VORISpecAttrAccess_var access(iFeature);
  VORISpecAttrKey_var key;
  // Attach takes over the reference GetAttrKey returns, and key gives it back when it goes out of
  // scope.
  key.Attach(access->GetAttrKey(iName));
  VORRawColldouble values;
  for (double v : iValues) values.Append(v);
  access->SetDoubleList(key, values);
}

void SetIntegers(const VORBaseUnknown_var& iFeature, const char* iName, const std::vector<int>& iValues) {
  VORISpecAttrAccess_var access(iFeature);
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(iName));
  VORRawCollint values;
  for (int v : iValues) values.Append(v);
  access->SetIntegerList(key, values);
}

struct StoredCase {
  const char* name;
  std::vector<double> points;
  std::vector<int> triangles;
  // Both counts are the list lengths divided by three and rounded down, whatever the values are: 7
  // coordinates make 2 points, 4 indexes make 1 triangle.
  int pointCount, triangleCount;
  bool arrays;  // GetTriangles hands out an array
};

class StoredResultTest : public VolumeTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredResultTest, ReadersStayInsideTheStoredLists) {
  const StoredCase& c = GetParam();
  SetDoubles(result, "PointsCoord", c.points);
  SetIntegers(result, "TrianglesIndex", c.triangles);
  VORIMel3DClippingVolumeResult_var volume(result);
  EXPECT_EQ(c.pointCount, volume->GetPointCount());
  EXPECT_EQ(c.triangleCount, volume->GetTriangleCount());
  const int* triangles = nullptr;
  const VORMathPoint* points = nullptr;
  // The counts do not vouch for the indexes: a list can report one triangle and still be refused
  // as an array, as with index 3 over three points.
  EXPECT_EQ(c.arrays, SUCCEEDED(volume->GetTriangles(triangles)));
  if (triangles) {
    ASSERT_EQ(S_OK, volume->GetPoints(points));
    // Code that receives the array can use its values to index the points without a check, so each
    // must lie from 0 to pointCount - 1.
    for (int i = 0; i < 3 * c.triangleCount; ++i) EXPECT_TRUE(triangles[i] >= 0 && triangles[i] < c.pointCount);
  }
  double x, y, z;
  int a, b, cc;
  // Positions run from 1 to the count, so this asks just outside both ends as well as at them.
  // With no points the list is -1, 0, 1, 0, 1, all outside.
  for (int i : {-1, 0, 1, c.pointCount, c.pointCount + 1}) volume->GetPoint(i, x, y, z);
  for (int i : {-1, 0, 1, c.triangleCount, c.triangleCount + 1}) volume->GetTriangle(i, a, b, cc);
  // A reset has to work from a damaged state too, or the feature could not be computed again.
  EXPECT_EQ(S_OK, volume->ResetResult());
}

// NegativeIndexes passes because a negative index reads as 0, so -5, -1, 2 becomes 0, 0, 2.
// HugeIndex fits an int, but three times it does not, so an offset worked out before the range
// check would overflow. NaNPoints keeps its arrays, as coordinates are not judged here.
INSTANTIATE_TEST_SUITE_P(
    Lists, StoredResultTest,
    testing::Values(StoredCase{"Valid", {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}, {1, 2, 3}, 4, 1, true},
                    StoredCase{"PointsNotInThrees", {0, 0, 0, 1, 0, 0, 0}, {0, 1, 1}, 2, 1, true},
                    StoredCase{"TrianglesNotInThrees", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2, 1}, 3, 1, true},
                    StoredCase{"IndexAtThePointCount", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 3}, 3, 1, false},
                    StoredCase{"HugeIndex", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2000000000}, 3, 1, false},
                    StoredCase{"NegativeIndexes", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {-5, -1, 2}, 3, 1, true},
                    StoredCase{"NaNPoints", {kNaN, 0, 0, 1, kInf, 0, 0, 1, 0}, {0, 1, 2, 2, 1, 0}, 3, 2, true},
                    StoredCase{"PointsOnly", {0, 0, 0, 1, 0, 0}, {}, 2, 0, false},
                    StoredCase{"TrianglesOnly", {}, {0, 1, 2}, 0, 1, false}),
    [](const testing::TestParamInfo<StoredCase>& iInfo) { return std::string(iInfo.param.name); });

struct BreakoutCase {
  const char* name;
  // Changes one attribute of an otherwise sound breakout, so a refusal can be traced to that
  // attribute.
  std::function<void(const VORBaseUnknown_var&)> corrupt;
  bool mesh;
};

class CorruptBreakoutTest : public VolumeTest, public testing::WithParamInterface<BreakoutCase> {};

TEST_P(CorruptBreakoutTest, PrismOnlyFromAUsablePlaneProfileAndDepth) {
  VORBaseUnknown_var breakout = NewBreakout();
  SetDoubles(breakout, "PolygonDefPlane", {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
  SetDoubles(breakout, "PolygonDef", {0, 0, 1, 0, 1, 1, 0, 1});
  VORMelAttrAccessToolbox::SetDouble(breakout, "DepthOffset", -1);
  // Runs after the sound values are stored; in the other order they would cover the damage.
  GetParam().corrupt(breakout);
  VORIPolyMesh* mesh = VORIMelVolumeResultBuilder_var(breakout)->BuildVolumeMesh(
      VORBaseUnknown_var(ResultOf(breakout)), 0.1, 0.0, VORMathTransformation());
  EXPECT_EQ(GetParam().mesh, mesh != nullptr);
  if (mesh) mesh->Release();
  // The same through the result: stored only when built.
  VORIMel3DClippingVolumeResult_var volume = ResultOf(breakout);
  // The NoVolumeResult case has unset the attribute, so there may be no result to ask.
  if (volume) {
    volume->ComputeResult(nullptr, 0.0, VORMathTransformation());
    EXPECT_EQ(GetParam().mesh, volume->HasResult());
  }
  VORMathPlane plane;
  VORListPtrVORMathPoint2D points;
  VORIMelBreakoutDescriptionAccess_var access(breakout);
  // The readers are called on the damaged values directly as well, since a refused build may stop
  // before it reaches all of them.
  access->GetPolygonDefPlane(plane);
  access->GetDepthPlane(plane);
  access->GetPolygonDef(points);
  // GetPolygonDef fills the list with points the caller must delete; the list counts from 1.
  for (int i = 1; i <= points.Size(); ++i) delete points[i];
}

// OddProfileCount builds because the ninth value has no partner and is dropped. RepeatedNeighbours
// still has three corners, enough for a prism. PointMetAgain returns to (2, 0) after (2, 2), so
// the copies are not neighbours and the outline touches itself. ElevenPlaneValues is one short of
// the twelve a plane needs.
INSTANTIATE_TEST_SUITE_P(
    Attributes, CorruptBreakoutTest,
    testing::Values(
        BreakoutCase{"Sound", [](const VORBaseUnknown_var&) {}, true},
        BreakoutCase{"OddProfileCount", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDef", {0, 0, 1, 0, 1, 1, 0, 1, 7}); }, true},
        BreakoutCase{"NaNInProfile", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDef", {0, 0, 1, kNaN, 1, 1}); }, false},
        BreakoutCase{"RepeatedNeighbours", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDef", {0, 0, 1, 0, 1, 0, 0, 1}); }, true},
        BreakoutCase{"PointMetAgain", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDef", {0, 0, 2, 0, 2, 2, 2, 0, 0, 2}); }, false},
        BreakoutCase{"CollinearProfile", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDef", {0, 0, 1, 0, 2, 0}); }, false},
        BreakoutCase{"TwoPoints", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDef", {0, 0, 1, 0}); }, false},
        BreakoutCase{"NoProfile", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDef", {}); }, false},
        BreakoutCase{"NoPlane", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDefPlane", {}); }, false},
        BreakoutCase{"ElevenPlaneValues", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDefPlane", std::vector<double>(11, 1.0)); }, false},
        BreakoutCase{"SingularPlane", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDefPlane", std::vector<double>(12, 0.0)); }, false},
        BreakoutCase{"NaNPlane", [](const VORBaseUnknown_var& b) { SetDoubles(b, "PolygonDefPlane", std::vector<double>(12, kNaN)); }, false},
        BreakoutCase{"NaNDepth", [](const VORBaseUnknown_var& b) { VORMelAttrAccessToolbox::SetDouble(b, "DepthOffset", kNaN); }, false},
        BreakoutCase{"InfiniteDepth", [](const VORBaseUnknown_var& b) { VORMelAttrAccessToolbox::SetDouble(b, "DepthOffset", -kInf); }, false},
        BreakoutCase{"NoVolumeResult", [](const VORBaseUnknown_var& b) {
          VORISpecAttrAccess_var access(b);
          VORISpecAttrKey_var key;
          key.Attach(access->GetAttrKey("BreakoutVolumeResult"));
          // Plane, profile and depth stay sound here, so the refusal comes from the absent volume
          // result alone.
          access->Unset(key);
        }, false}),
    [](const testing::TestParamInfo<BreakoutCase>& iInfo) { return std::string(iInfo.param.name); });

TEST_F(VolumeTest, BrokenEntityLinkIsAFailureNotAnEntity) {
  VORBaseUnknown_var breakout = NewBreakout();
  VORIMelBreakoutDescriptionAccess_var access(breakout);
  // A link that holds something else than a universal link.
  VORISpecAttrAccess_var attributes(breakout);
  VORISpecAttrKey_var key;
  key.Attach(attributes->GetAttrKey("AssocEntity"));
  // The view is a real object, so the link is set and resolves, but to the wrong kind.
  attributes->SetLinkObject(key, view);
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  // A broken link answers E_FAIL, while no link at all answers S_FALSE, as after the unset below.
  // S_FALSE passes SUCCEEDED, so callers must compare the value to tell it from S_OK.
  EXPECT_EQ(E_FAIL, access->GetAssocEntity(descriptor));
  EXPECT_FALSE(descriptor);
  EXPECT_EQ(S_FALSE, access->SynchronizeAssocEntity());
  // Unsetting must not depend on reading the link first, or a broken one could never be removed.
  EXPECT_EQ(S_OK, access->UnsetAssocEntity());
  EXPECT_EQ(S_FALSE, access->GetAssocEntity(descriptor));
}

}  // namespace
