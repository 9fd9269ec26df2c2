#include "VORVisClippingVolume.h"

#include <cmath>
#include <new>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORVisClippingVolume, Implementation, VORBaseUnknown)

VORVisClippingVolume::~VORVisClippingVolume() = default;

VORVisClippingVolume* VORVisClippingVolume::Create(const VORMathPoint* iPoints, int iPointCount,
                                                   const TriangleIndices* iTriangles, int iTriangleCount) {
  if (!iPoints || !iTriangles || iPointCount < 1 || iTriangleCount < 1) return nullptr;
  for (int i = 0; i < iPointCount; ++i)
    if (!std::isfinite(iPoints[i].x) || !std::isfinite(iPoints[i].y) || !std::isfinite(iPoints[i].z)) return nullptr;
  for (int t = 0; t < iTriangleCount; ++t)
    for (int index : iTriangles[t].vertex)
      if (index < 0 || index >= iPointCount) return nullptr;
  VORVisClippingVolume* volume = new (std::nothrow) VORVisClippingVolume();
  if (!volume) return nullptr;
  volume->_points.assign(iPoints, iPoints + iPointCount);
  volume->_triangles.assign(iTriangles, iTriangles + iTriangleCount);
  return volume;
}

bool VORVisClippingVolume::Contains(const VORMathPoint& iPoint) const {
  // A direction no axis-aligned face or edge of a usual model lies along.
  const VORMathVector direction(0.5773502691896258, 0.5773502691896257, 0.5773502691896259);
  int crossings = 0;
  for (const TriangleIndices& triangle : _triangles) {
    const VORMathPoint& a = _points[static_cast<std::size_t>(triangle.vertex[0])];
    VORMathVector e1 = _points[static_cast<std::size_t>(triangle.vertex[1])] - a;
    VORMathVector e2 = _points[static_cast<std::size_t>(triangle.vertex[2])] - a;
    VORMathVector p = direction ^ e2;
    double det = e1 * p;
    if (std::fabs(det) < 1e-15) continue;
    VORMathVector s = iPoint - a;
    double u = (s * p) / det;
    if (u < 0.0 || u > 1.0) continue;
    VORMathVector q = s ^ e1;
    double v = (direction * q) / det;
    if (v < 0.0 || u + v > 1.0) continue;
    if ((e2 * q) / det > 0.0) ++crossings;
  }
  return crossings % 2 == 1;
}
