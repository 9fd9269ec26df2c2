// A triangulated clipping volume of the scene graph: its own copy of the points and of the triangles over them
// (0-based point indexes), so that the arrays it was made from may go away.
#pragma once
#include <vector>

#include "VORClassMacros.h"
#include "VORMathPoint.h"

class VOR_EXPORT VORVisClippingVolume : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORVisClippingVolume)
 public:
  typedef int TriangleIndices[3];
  // A new volume with a reference for the caller; null for no points or triangles, or an index outside the points.
  static VORVisClippingVolume* Create(const VORMathPoint* iPoints, int iPointCount, const TriangleIndices* iTriangles,
                                      int iTriangleCount);
  int GetPointCount() const { return static_cast<int>(_points.size()); }
  int GetTriangleCount() const { return static_cast<int>(_triangles.size() / 3); }
  // Positions from 0; the origin and zeros outside.
  VORMathPoint GetPoint(int iIndex) const;
  void GetTriangle(int iIndex, int& oA, int& oB, int& oC) const;

 private:
  VORVisClippingVolume() = default;
  std::vector<VORMathPoint> _points;
  std::vector<int> _triangles;
};
