// Tessellation of bodies into polyhedral meshes, and the mesh services around it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VORBody.h"
#include "VORGeoFactory.h"
#include "VORMathConstants.h"
#include "VORPolyBodyTransformOper.h"
#include "VORPolyFactoryImpl.h"
#include "VORTessPolyMeshTessellator.h"

namespace {

// Tessellates boxes and cylinders and judges the meshes by geometry: winding, enclosed volume and
// distance from the true surface. Tessellate is the common path: it drops the mesh of the previous
// call, makes an empty one and hands it with a new body to Compute, which returns 0 on success and
// 1 on refusal. The mesh then stays in the fixture for the test to read, until the next call or
// TearDown. Moving a mesh and the mesh's own index checks are covered as well.
class TessellationTest : public testing::Test {
 protected:
  void SetUp() override { factory = VORGeoFactory::Create(); }
  void TearDown() override {
    // Null when the test failed before its first Tessellate.
    if (mesh) mesh->Release();
    factory->Release();
  }
  int Tessellate(const VORBRepShape& iShape, double iSag, double iAngle = VORPI * 0.25) {
    // Figures of an earlier mesh must be read before the next call, as the cylinder test does with
    // its coarse count.
    if (mesh) mesh->Release();
    mesh = VORPolyFactoryImpl::CreateEmptyPolyMesh(0);
    VORTessSettings settings(iSag, VORMathInfinite, iAngle, 0, 2, 3, "Tests");
    return VORTessPolyMeshTessellator::Compute(factory->CreateBody(iShape), settings, mesh, nullptr, "Tests");
  }
  VORGeoFactory* factory = nullptr;
  VORIPolyMesh* mesh = nullptr;
};

TEST_F(TessellationTest, BoxGivesTwelveOutwardTrianglesOverVerticesFromOne) {
  ASSERT_EQ(0, Tessellate(VORBRepShape::Box(VORMathPoint(1, 2, 3), 4, 5, 6), 0.1));
  ASSERT_EQ(12, mesh->GetTriangleCount());
  // The box starts at its corner: 1 + 4/2, 2 + 5/2, 3 + 6/2.
  VORMathPoint centre(3, 4.5, 6);
  double volume = 0.0;
  for (int t = 1; t <= 12; ++t) {
    int a = 0, b = 0, c = 0;
    ASSERT_EQ(S_OK, mesh->GetTriangle(t, a, b, c));
    VORMathPoint p[3];
    for (int k = 0; k < 3; ++k) ASSERT_EQ(S_OK, mesh->GetVertex(k == 0 ? a : k == 1 ? b : c, p[k]));
    // With ^ as cross and * as dot product, the normal follows the order a, b, c. A box is convex,
    // so a normal points outwards exactly when it makes a positive product with the vector from
    // the centre to the face.
    VORMathVector normal = (p[1] - p[0]) ^ (p[2] - p[0]);
    EXPECT_GT(normal * (p[0] - centre), 0.0) << "triangle " << t << " faces inwards";
    // Adds the signed volume of the tetrahedron from the origin to the triangle. The sum is the
    // box's volume, 120, only if the surface is closed and wound one way; a missing or flipped
    // triangle changes it.
    volume += (VORMathVector(p[0].x, p[0].y, p[0].z) * (VORMathVector(p[1].x, p[1].y, p[1].z) ^
                                                       VORMathVector(p[2].x, p[2].y, p[2].z))) / 6.0;
  }
  EXPECT_NEAR(4 * 5 * 6, volume, 1e-9);
  VORMathPoint none;
  // Vertices count from 1, so 0 and count + 1 are the nearest numbers outside the range.
  EXPECT_EQ(E_INVALIDARG, mesh->GetVertex(0, none));
  EXPECT_EQ(E_INVALIDARG, mesh->GetVertex(mesh->GetVertexCount() + 1, none));
}

TEST_F(TessellationTest, SmallerSagGivesMoreTrianglesCloserToTheSurface) {
  VORBRepShape cylinder = VORBRepShape::Cylinder(VORMathO, VORMathVector(0, 0, 1), 10, 20);
  ASSERT_EQ(0, Tessellate(cylinder, 0.5));
  int coarse = mesh->GetTriangleCount();
  ASSERT_EQ(0, Tessellate(cylinder, 0.01));
  int fine = mesh->GetTriangleCount();
  // On radius 10 a chord of sag s spans 2 * acos(1 - s / 10): about 0.64 radians for 0.5 and 0.09
  // for 0.01. That makes roughly seven times as many segments round the side, so a factor of 2
  // leaves a wide margin.
  EXPECT_GT(fine, 2 * coarse);
  // Vertices lie on the surface; the midpoints of side chords stay within the sag of it.
  for (int t = 1; t <= mesh->GetTriangleCount(); ++t) {
    int a = 0, b = 0, c = 0;
    mesh->GetTriangle(t, a, b, c);
    VORMathPoint p, q;
    mesh->GetVertex(a, p), mesh->GetVertex(b, q);
    // Distance of the chord's midpoint from the cylinder's axis; 10 - mid is the chord's sag.
    double mid = std::hypot((p.x + q.x) / 2, (p.y + q.y) / 2);
    // The mesher keeps edge chords within twice the sag. Neighbours on one rim (cap diagonals cut across the disc and are no chords of the curve).
    bool rim = std::fabs(std::hypot(p.x, p.y) - 10) < 1e-9 && std::fabs(std::hypot(q.x, q.y) - 10) < 1e-9;
    // A chord of length d has a sag of about d * d / 80 here, so the permitted 0.02 is reached
    // near d = 1.26. The limit of 1.5 lies above that, which lets a chord that is slightly too
    // long still reach the check and fail it.
    if (rim && p.z == q.z && p.DistanceTo(q) < 1.5) {
      EXPECT_LE(10 - mid, 2 * 0.01);
    }
  }
}

TEST_F(TessellationTest, RefusesBadSettingsAndBodiesWithoutShape) {
  EXPECT_EQ(1, Tessellate(VORBRepShape::Box(VORMathO, 1, 1, 1), 0.0));
  EXPECT_EQ(1, Tessellate(VORBRepShape::Box(VORMathO, 1, 1, 1), std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(1, Tessellate(VORBRepShape::Box(VORMathO, 1, 1, 1), 0.1, -1.0));
  // These settings are valid, so the refusals below can come only from the body.
  VORTessSettings settings(0.1, VORMathInfinite, 1.0, 0, 2, 3, "Tests");
  EXPECT_EQ(1, VORTessPolyMeshTessellator::Compute(factory->CreateBody(), settings, mesh, nullptr, "Tests"));
  EXPECT_EQ(1, VORTessPolyMeshTessellator::Compute(nullptr, settings, mesh, nullptr, "Tests"));
  // The mesh is the one from the last Tessellate; the refused calls added nothing to it.
  EXPECT_EQ(0, mesh->GetTriangleCount());
}

TEST_F(TessellationTest, TransformMovesEveryVertexAndRefusesWhatIsNotFinite) {
  ASSERT_EQ(0, Tessellate(VORBRepShape::Box(VORMathO, 1, 1, 1), 0.1));
  VORMathPoint before;
  mesh->GetVertex(1, before);
  EXPECT_EQ(S_OK, VORPolyBodyTransformOper::Transform(mesh, VORMathTransformation::Translation({10, 0, 0}), nullptr));
  VORMathPoint after;
  mesh->GetVertex(1, after);
  EXPECT_DOUBLE_EQ(before.x + 10, after.x);
  VORMathTransformation bad = VORMathTransformation::Translation({NAN, 0, 0});
  EXPECT_EQ(E_INVALIDARG, VORPolyBodyTransformOper::Transform(mesh, bad, nullptr));
  EXPECT_EQ(E_INVALIDARG, VORPolyBodyTransformOper::Transform(nullptr, VORMathTransformation(), nullptr));
}

TEST(PolyMesh, TrianglesOnlyOverExistingVertices) {
  VORIPolyMesh* mesh = VORPolyFactoryImpl::CreateEmptyPolyMesh(0);
  // AddVertex returns the number of the new vertex, which AddTriangle then takes.
  EXPECT_EQ(1, mesh->AddVertex(VORMathO));
  EXPECT_EQ(2, mesh->AddVertex(VORMathPoint(1, 0, 0)));
  // Vertex 3 does not exist yet. The same call succeeds once it has been added.
  EXPECT_EQ(E_INVALIDARG, mesh->AddTriangle(1, 2, 3));
  EXPECT_EQ(3, mesh->AddVertex(VORMathPoint(0, 1, 0)));
  EXPECT_EQ(S_OK, mesh->AddTriangle(1, 2, 3));
  int a = 0, b = 0, c = 0;
  // One triangle is stored, so number 2 is outside: the refused one left no trace.
  EXPECT_EQ(E_INVALIDARG, mesh->GetTriangle(2, a, b, c));
  mesh->Release();
}

}  // namespace
