/*
 * Computes the mesh of a clipping volume once, stores it in two list attributes of the feature and
 * serves it from there. ComputeResult takes the sag from a 3D clipping above the feature and the
 * mesh from the father's builder, then stores the points so that vertex number v is point v.
 * Whether a result exists is read from the point list alone, so the triangles are written before
 * the points and taken back if the points fail. GetPoints and GetTriangles fill the caches from
 * the attributes on first use, and the single-item getters read through them.
 */
#include "VOREMel3DClippingVolumeResult.h"

#include <cmath>
#include <new>
#include <vector>

#include "VORIMel3DClipping.h"
#include "VORIMelBuildPathFromView.h"
#include "VORIMelVolumeResultBuilder.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecAttrKey.h"
#include "VORISpecObject.h"
#include "VORMelFeatureFather.h"
#include "VORPathElement.h"
#include "VORRawColl.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMel3DClippingVolumeResult, DataExtension, VORIMel3DClippingVolumeResult, "VolumeResult")
VOR_REGISTER_BOA(0026, VORIMel3DClippingVolumeResult, VOREMel3DClippingVolumeResult)

namespace {
const char* const kPoints = "PointsCoord";
const char* const kTriangles = "TrianglesIndex";
const char* const kStatus = "ErrorTesselStatus";
constexpr HRESULT kOutOfRange = -10203;

// The attribute access and the key of one attribute; asserts and answers false when either is missing.
bool KeyOf(VORBaseUnknown* iSelf, const char* iName, VORISpecAttrAccess_var& oAccess, VORISpecAttrKey_var& oKey) {
  oAccess = iSelf;
  if (oAccess) oKey.Attach(oAccess->GetAttrKey(iName));
  if (!oAccess || !oKey) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  return true;
}

// Empties a list; false after an assertion when it cannot be emptied.
bool Empty(VORBaseUnknown* iSelf, const char* iName) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(iSelf, iName, access, key)) return false;
  if (access->GetListSize(key) > 0 && FAILED(access->RemoveAll(key))) {
    VOR_ASSERT_BOOL();
    return false;
  }
  return true;
}

}  // namespace

// A missing attribute counts as an empty list, so the counts built on this read it as no result
// rather than as an error.
int VOREMel3DClippingVolumeResult::_ListSize(const char* iName) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, iName, access, key)) return 0;
  return access->GetListSize(key);
}

bool VOREMel3DClippingVolumeResult::HasResult() { return GetPointCount() != 0; }

// Three doubles make one point and a remainder is dropped: 12 values give 4 points, 2 values give
// 0, which HasResult reads as no result.
int VOREMel3DClippingVolumeResult::GetPointCount() {
  int size = _ListSize(kPoints);
  return size < 1 ? 0 : size / 3;
}

int VOREMel3DClippingVolumeResult::GetTriangleCount() { return _ListSize(kTriangles) / 3; }

// Climbs from the description through its fathers in one of two ways. iViewPositioning only
// chooses the way and is not itself returned: when set, the first feature that can build a path
// from its view supplies the positioning found on that path; when empty, the first feature that is
// itself a view positioning is the answer.
VORIDftViewPositioning_var VOREMel3DClippingVolumeResult::_FindViewPositioning(
    VORBaseUnknown* iDescription, const VORIDftViewPositioning_var& iViewPositioning) {
  for (VORBaseUnknown_var feature = iDescription; feature; feature = VORMelFeatureFather::Of(feature)) {
    if (iViewPositioning) {
      VORIMelBuildPathFromView_var builder(feature);
      if (builder) {
        VORPathElement* path = nullptr;
        // The first builder met decides: its failure ends the search instead of climbing on. A
        // path may come back even with a failed answer, so it is released before leaving.
        if (FAILED(builder->BuildPathFromView(path)) || !path) {
          if (path) path->Release();
          VOR_ASSERT_BOOL();
          return nullptr;
        }
        VORBaseUnknown_var found;
        path->FindElement(VORIDftViewPositioning::ClassId(), found);
        path->Release();
        VORIDftViewPositioning_var positioning(found);
        if (!positioning) VOR_ASSERT_NULL_HANDLER();
        return positioning;
      }
    } else if (VORIDftViewPositioning_var positioning(feature); positioning) {
      return positioning;
    }
  }
  VOR_ASSERT_NULL_HANDLER();
  return nullptr;
}

HRESULT VOREMel3DClippingVolumeResult::ComputeResult(const VORIDftViewPositioning_var& iViewPositioning,
                                                     double iExtent, const VORMathTransformation& iTransfo) {
  // An existing mesh is kept whatever the arguments are now; a changed view, extent or
  // transformation takes effect only after ResetResult.
  if (HasResult()) return S_OK;
  VORBaseUnknown_var description = VORMelFeatureFather::Of(GetImpl());
  VORIMelVolumeResultBuilder_var builder(description);
  if (!builder) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIDftViewPositioning_var positioning = _FindViewPositioning(description, iViewPositioning);
  if (!positioning) return E_UNEXPECTED;
  VORIMel3DClipping_var clipping(positioning);
  if (!clipping) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  double scale = positioning->GetViewScale(), sag3D = clipping->GetSAG3D();
  // A tessellation needs a sag above 0: a zero, negative or unreadable scale or sag gives none.
  if (!(std::isfinite(scale) && scale > 0.0 && std::isfinite(sag3D) && sag3D > 0.0)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The sag is divided by the view scale: 0.2 at scale 0.5 gives 0.4, at scale 2 it gives 0.1. Two
  // valid numbers can still overflow or underflow here, as 1e300 / 1e-300 does, hence the second
  // test.
  double sag = sag3D / scale;
  if (!(std::isfinite(sag) && sag > 0.0)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }

  // Whatever a stray or half-written list holds would shift every point or triangle after it.
  if (!Empty(this, kTriangles) || !Empty(this, kPoints)) return E_UNEXPECTED;
  // GetPoints and GetTriangles answer from a cache without looking at the attributes, so the
  // caches of the former lists must go with them.
  _PointsCache.reset();
  _TrianglesCache.reset();

  // The mesh has to be released here: the exit for a mesh without usable vertices does it, and the
  // normal path does it once the points are copied.
  VORIPolyMesh* mesh = builder->BuildVolumeMesh(VORBaseUnknown_var(GetImpl()), sag, iExtent, iTransfo);
  if (!mesh) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  int triangleCount = mesh->GetTriangleCount();
  VORRawCollint triangles(3 * (triangleCount > 0 ? triangleCount : 0));
  int highest = 0;
  for (int t = 1; t <= triangleCount; ++t) {
    int v[3] = {0, 0, 0};
    // An unreadable triangle is left out whole, which keeps the list a multiple of three.
    if (FAILED(mesh->GetTriangle(t, v[0], v[1], v[2]))) continue;
    for (int vertex : v) {
      triangles.Append(vertex);
      if (vertex > highest) highest = vertex;
    }
  }
  if (highest <= 0) {
    mesh->Release();
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Vertex v becomes point v: point 0 stays at the origin, as do the numbers no triangle uses.
  std::vector<bool> used(static_cast<std::size_t>(highest) + 1, false);
  for (int i = 1; i <= triangles.Size(); ++i)
    if (triangles[i] > 0) used[static_cast<std::size_t>(triangles[i])] = true;
  // Triangles 1 2 3 and 1 3 5 give highest 5, so 6 points and 18 doubles. Vertex 1 fills positions
  // 4 to 6 of the 1-based list, positions 1 to 3 are point 0, and vertex 4, which no triangle
  // uses, keeps its zeros.
  VORRawColldouble points(3 * (highest + 1));
  for (int i = 0; i < 3 * (highest + 1); ++i) points.Append(0.0);
  for (int vertex = 1; vertex <= highest && vertex <= mesh->GetVertexCount(); ++vertex) {
    VORMathPoint p;
    if (!used[static_cast<std::size_t>(vertex)] || FAILED(mesh->GetVertex(vertex, p))) continue;
    points.Set(3 * vertex + 1, p.x), points.Set(3 * vertex + 2, p.y), points.Set(3 * vertex + 3, p.z);
  }
  mesh->Release();

  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var trianglesKey, pointsKey;
  if (!KeyOf(this, kTriangles, access, trianglesKey) || !KeyOf(this, kPoints, access, pointsKey))
    return E_UNEXPECTED;
  // Both lists or neither: a result with triangles and no points would be appended to again.
  if (FAILED(access->SetIntegerList(trianglesKey, triangles))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (FAILED(access->SetDoubleList(pointsKey, points))) {
    VOR_ASSERT_BOOL();
    access->RemoveAll(trianglesKey);
    return E_UNEXPECTED;
  }
  return S_OK;
}

// i counts from 1 over the stored points, and the first of them is the origin point: vertex v of a
// triangle is GetPoint(v + 1).
HRESULT VOREMel3DClippingVolumeResult::GetPoint(int i, double& oX, double& oY, double& oZ) {
  int count = GetPointCount();
  if (count == 0) return E_FAIL;
  // The cast makes a negative i a huge number, so one comparison refuses it together with an i
  // above the count; 0 needs its own test.
  if (i == 0 || static_cast<unsigned>(i) > static_cast<unsigned>(count)) return kOutOfRange;
  const VORMathPoint* points = nullptr;
  GetPoints(points);
  if (!points) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  oX = points[i - 1].x, oY = points[i - 1].y, oZ = points[i - 1].z;
  return S_OK;
}

// Reads the array of GetTriangles, so the corners come back as turned there, not as stored; they
// index the array of GetPoints from 0.
HRESULT VOREMel3DClippingVolumeResult::GetTriangle(int i, int& oA, int& oB, int& oC) {
  int count = GetTriangleCount();
  if (count == 0) return E_FAIL;
  if (i == 0 || static_cast<unsigned>(i) > static_cast<unsigned>(count)) return kOutOfRange;
  const int* triangles = nullptr;
  GetTriangles(triangles);
  if (!triangles) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  std::size_t at = 3 * static_cast<std::size_t>(i - 1);
  oA = triangles[at], oB = triangles[at + 1], oC = triangles[at + 2];
  return S_OK;
}

// The array belongs to this object: a caller must not free it, and loses it when ComputeResult or
// ResetResult drops the cache.
HRESULT VOREMel3DClippingVolumeResult::GetPoints(const VORMathPoint*& oPoints) {
  oPoints = nullptr;
  if (_PointsCache) {
    oPoints = _PointsCache.get();
    return S_OK;
  }
  int count = GetPointCount();
  if (count == 0 || GetTriangleCount() == 0) return E_FAIL;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kPoints, access, key)) return E_UNEXPECTED;
  VORRawColldouble values;
  if (FAILED(access->GetDoubleList(key, values)) || values.Size() < 3 * count) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  std::unique_ptr<VORMathPoint[]> cache(new (std::nothrow) VORMathPoint[static_cast<std::size_t>(count)]);
  if (!cache) return E_OUTOFMEMORY;
  for (int k = 1; k <= count; ++k) cache[k - 1].SetCoord(values[3 * k - 2], values[3 * k - 1], values[3 * k]);
  _PointsCache = std::move(cache);
  oPoints = _PointsCache.get();
  return S_OK;
}

HRESULT VOREMel3DClippingVolumeResult::GetTriangles(const int*& oTriangles) {
  oTriangles = nullptr;
  if (_TrianglesCache) {
    oTriangles = _TrianglesCache.get();
    return S_OK;
  }
  int pointCount = GetPointCount(), count = GetTriangleCount();
  if (pointCount == 0 || count == 0) return E_FAIL;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kTriangles, access, key)) return E_UNEXPECTED;
  VORRawCollint values;
  if (FAILED(access->GetIntegerList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  const std::size_t size = 3 * static_cast<std::size_t>(count);
  std::unique_ptr<int[]> cache(new (std::nothrow) int[size]);
  if (!cache) return E_OUTOFMEMORY;
  for (std::size_t i = 0; i < size; ++i) {
    int index = values[static_cast<int>(i) + 1];
    // A reader never goes outside the point array: a result pointing past its points is corrupt.
    if (index >= pointCount) return E_FAIL;
    // A negative number becomes 0 and so names the origin point.
    cache[i] = index < 0 ? 0 : index;
  }
  const VORMathPoint* points = nullptr;
  GetPoints(points);
  if (!points) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // Neighbouring triangles facing opposite ways are turned to agree; the stored list keeps its order.
  VORMathVector previous;
  // Each triangle is compared with the one before it in the list, after that one's own turn. With
  // normals +z, -z, -z the second is turned, and the third, compared with the turned second, is
  // turned too.
  for (int k = 0; k < count; ++k) {
    int* t = &cache[3 * static_cast<std::size_t>(k)];
    VORMathVector normal = (points[t[2]] - points[t[0]]) ^ (points[t[1]] - points[t[0]]);
    normal.Normalize();
    if (k > 0 && normal * previous < 0.0) {
      std::swap(t[1], t[2]);
      normal = -normal;
    }
    previous = normal;
  }
  _TrianglesCache = std::move(cache);
  oTriangles = _TrianglesCache.get();
  return S_OK;
}

// The status has its own attribute, which ComputeResult and ResetResult do not touch: a caller
// that needs it to match the mesh must set it. oStatus is 0 when the attribute is missing.
HRESULT VOREMel3DClippingVolumeResult::GetErrorTesselStatus(int& oStatus) {
  oStatus = 0;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kStatus, access, key)) return E_UNEXPECTED;
  if (FAILED(access->GetInteger(key, oStatus))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREMel3DClippingVolumeResult::SetErrorTesselStatus(int iStatus) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key;
  if (!KeyOf(this, kStatus, access, key)) return E_UNEXPECTED;
  if (FAILED(access->SetInteger(key, iStatus))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREMel3DClippingVolumeResult::ResetResult() {
  if (!HasResult()) return S_OK;
  // The points go first: without them HasResult is false, and the next ComputeResult clears
  // whatever triangles are left.
  if (!Empty(this, kPoints) || !Empty(this, kTriangles)) return E_UNEXPECTED;
  _PointsCache.reset();
  _TrianglesCache.reset();
  return S_OK;
}
