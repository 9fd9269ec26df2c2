/*
 * Copies a triangle mesh into two vectors once its indexes have been checked, so the getters only
 * have to check their own argument. Nothing alters a volume after Create returns it.
 */
#include "VORVisClippingVolume.h"

#include <new>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORVisClippingVolume, Implementation, VORBaseUnknown)

VORVisClippingVolume* VORVisClippingVolume::Create(const VORMathPoint* iPoints, int iPointCount,
                                                   const TriangleIndices* iTriangles, int iTriangleCount) {
  if (!iPoints || !iTriangles || iPointCount <= 0 || iTriangleCount <= 0) return nullptr;
  for (int t = 0; t < iTriangleCount; ++t)
    for (int k = 0; k < 3; ++k)
      if (iTriangles[t][k] < 0 || iTriangles[t][k] >= iPointCount) return nullptr;
  VORVisClippingVolume* volume = new (std::nothrow) VORVisClippingVolume;
  if (!volume) return nullptr;
  volume->_points.assign(iPoints, iPoints + iPointCount);
  // Indexes lie flat, three per triangle; widening before the multiplication avoids int overflow.
  volume->_triangles.reserve(3 * static_cast<std::size_t>(iTriangleCount));
  for (int t = 0; t < iTriangleCount; ++t) volume->_triangles.insert(volume->_triangles.end(), iTriangles[t], iTriangles[t] + 3);
  return volume;
}

VORMathPoint VORVisClippingVolume::GetPoint(int iIndex) const {
  return iIndex >= 0 && iIndex < GetPointCount() ? _points[static_cast<std::size_t>(iIndex)] : VORMathPoint(0, 0, 0);
}

void VORVisClippingVolume::GetTriangle(int iIndex, int& oA, int& oB, int& oC) const {
  // Zeros are also valid point indexes, so a caller should check against GetTriangleCount rather
  // than rely on the outputs.
  oA = oB = oC = 0;
  if (iIndex < 0 || iIndex >= GetTriangleCount()) return;
  // Triangle 2 starts at 6 and has its corners at 6, 7 and 8.
  std::size_t at = 3 * static_cast<std::size_t>(iIndex);
  oA = _triangles[at], oB = _triangles[at + 1], oC = _triangles[at + 2];
}
