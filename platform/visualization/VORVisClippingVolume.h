// A closed triangulated volume that a clipping-volumes filter cuts with; it keeps its own copy of the points and
// triangles, so the arrays it was made from may go away.
#pragma once
#include <vector>

#include "VORClassMacros.h"
#include "VORMathPoint.h"

class VOR_EXPORT VORVisClippingVolume : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORVisClippingVolume)
 public:
  // The three point indexes (from 0) of one triangle.
  struct TriangleIndices {
    int vertex[3];
  };
  // A new volume with a reference for the caller; null for no points or triangles, missing arrays, a point that
  // is not finite or an index outside the points.
  static VORVisClippingVolume* Create(const VORMathPoint* iPoints, int iPointCount, const TriangleIndices* iTriangles,
                                      int iTriangleCount);
  ~VORVisClippingVolume() override;

  int GetPointCount() const { return static_cast<int>(_points.size()); }
  int GetTriangleCount() const { return static_cast<int>(_triangles.size()); }
  const VORMathPoint* GetPoints() const { return _points.data(); }
  const TriangleIndices* GetTriangles() const { return _triangles.data(); }
  // Whether the point lies inside the volume (odd crossings of a ray from it).
  bool Contains(const VORMathPoint& iPoint) const;

 private:
  VORVisClippingVolume() = default;
  std::vector<VORMathPoint> _points;
  std::vector<TriangleIndices> _triangles;
};
