#include "VOREMelBreakoutDescrVolumeResultBuilder.h"

#include <vector>

#include "VOR2DPolygonGP.h"
#include "VORIMelBreakoutDescription.h"
#include "VORPolyFactoryImpl.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMelBreakoutDescrVolumeResultBuilder, CodeExtension, VORIMelVolumeResultBuilder,
                    "BreakOutDescription")
VOR_REGISTER_BOA(0027, VORIMelVolumeResultBuilder, VOREMelBreakoutDescrVolumeResultBuilder)

namespace {

// Adds the cap triangles of every group, plane A as the triangulation turns and plane B the other way; answers
// the number of plane-A triangles, or -1 when a vertex number lies outside the profile.
int AddCaps(VORIPolyMesh& ioMesh, int n, int iGroups, const int* iKinds, const int* iCounts, const int* iVertices) {
  int added = 0;
  bool outside = false;
  auto add = [&](int a, int b, int c) {
    if (a < 1 || a > n || b < 1 || b > n || c < 1 || c > n) {
      outside = true;
      return;
    }
    ioMesh.AddTriangle(a, b, c);
    ioMesh.AddTriangle(a + n, c + n, b + n);
    ++added;
  };
  const int* c = iVertices;
  for (int g = 0; g < iGroups; ++g) {
    int count = iCounts[g];
    switch (iKinds[g]) {
      case VOR2DPolygonGP::Triangles:
      case VOR2DPolygonGP::IndexedTriangles:
        if (count % 3 != 0) {
          VOR_ASSERT_BOOL();
          break;
        }
        for (int j = 0; j + 2 < count; j += 3) add(c[j], c[j + 1], c[j + 2]);
        break;
      case VOR2DPolygonGP::Strip:
      case VOR2DPolygonGP::IndexedStrip:
        for (int k = 0; k + 2 < count; ++k)
          if (k % 2 == 0)
            add(c[k], c[k + 1], c[k + 2]);
          else
            add(c[k], c[k + 2], c[k + 1]);
        break;
      case VOR2DPolygonGP::Fan:
      case VOR2DPolygonGP::IndexedFan:
        for (int k = 0; k + 2 < count; ++k) add(c[0], c[k + 1], c[k + 2]);
        break;
      default:
        VOR_ASSERT_MESSAGE("Unexpected Type");
        break;
    }
    // The shared array advances past every group, a skipped one included.
    c += count > 0 ? count : 0;
  }
  return outside ? -1 : added;
}

}  // namespace

VORIPolyMesh* VOREMelBreakoutDescrVolumeResultBuilder::BuildVolumeMesh(const VORBaseUnknown_var& iVolumeResult,
                                                                      double, double iExtent,
                                                                      const VORMathTransformation& iTransfo) {
  if (!iVolumeResult) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORIMelBreakoutDescription_var breakout(GetImpl());
  if (!breakout) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // A missing plane reads as untouched, so a plane that stays invalid here was never stored.
  VORMathPlane profilePlane(VORMathO, VORMathVector(0, 0, 0), VORMathVector(0, 0, 0));
  VORMathPlane depthPlane(VORMathO, VORMathVector(0, 0, 0), VORMathVector(0, 0, 0));
  if (breakout->GetPolygonDefPlane(profilePlane) != S_OK || !profilePlane.IsValid()) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORListPtrVORMathPoint2D profile;
  HRESULT read = breakout->GetPolygonDef(profile);
  std::vector<float> coordinates;
  std::vector<VORMathPoint2D> uvs;
  bool complete = SUCCEEDED(read);
  for (int i = 1; i <= profile.Size(); ++i) {
    VORMathPoint2D* point = profile[i];
    if (!point || !point->IsFinite()) complete = false;
    if (point) {
      uvs.push_back(*point);
      coordinates.insert(coordinates.end(), {static_cast<float>(point->x), static_cast<float>(point->y)});
    }
    delete point;
  }
  const int n = profile.Size();
  // An empty or unusable entry would shift every vertex number after it against the triangulation.
  if (!complete || n < 3) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  if (FAILED(breakout->GetDepthPlane(depthPlane)) || !depthPlane.IsValid()) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORMathPlane planeA = profilePlane;
  planeA.SetOrigin(profilePlane.GetOrigin() + iExtent * profilePlane.GetNormal());
  planeA = iTransfo * planeA;
  VORMathPlane planeB = iTransfo * depthPlane;

  VORIPolyMesh* mesh = VORPolyFactoryImpl::CreateEmptyPolyMesh(0);
  if (!mesh) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VOR2DPolygonGP* polygon = new (std::nothrow) VOR2DPolygonGP(coordinates.data(), n, 1);
  if (!polygon) {
    mesh->Release();
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  int pointCount = 0, groups = 0;
  const int *kinds = nullptr, *counts = nullptr, *vertices = nullptr;
  polygon->Get(pointCount, groups, kinds, counts, vertices);
  bool built = pointCount == n;
  for (int i = 0; built && i < 2 * n; ++i) {
    const VORMathPlane& plane = i < n ? planeA : planeB;
    const VORMathPoint2D& uv = uvs[static_cast<std::size_t>(i % n)];
    built = mesh->AddVertex(plane.EvalPoint(uv.x, uv.y)) == i + 1;
  }
  // A point repeated in a row is one corner of the prism: the caps and the sides use the first of its run, and
  // its copies are vertices no triangle uses.
  const std::vector<int> corners = VOR2DPolygonGP::DistinctPoints(coordinates.data(), n);
  const int k = static_cast<int>(corners.size());
  // A simple polygon of k corners has k - 2 triangles; anything else (a crossing profile) is no prism.
  if (built) built = k >= 3 && AddCaps(*mesh, n, groups, kinds, counts, vertices) == k - 2;
  polygon->Release();
  if (!built) {
    VOR_ASSERT_BOOL();
    mesh->Release();
    return nullptr;
  }
  for (int c = 0; c < k; ++c) {
    int i = corners[static_cast<std::size_t>(c)], j = corners[static_cast<std::size_t>(c + 1 == k ? 0 : c + 1)];
    mesh->AddTriangle(i, n + i, j);
    mesh->AddTriangle(n + i, n + j, j);
  }
  return mesh;
}
