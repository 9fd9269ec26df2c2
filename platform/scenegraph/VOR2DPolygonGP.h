// A polygon primitive of the scene graph: a closed outline of 2D points and, when asked, its triangulation in
// groups of vertex numbers (the polygon's own points, numbered from 1).
#pragma once
#include <vector>

#include "VORBaseUnknown.h"
#include "VORClassMacros.h"

class VOR_EXPORT VOR2DPolygonGP : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VOR2DPolygonGP)
 public:
  // Kinds of triangulation groups: separate triangles, a strip, a fan, an outline (no surface), and the
  // indexed forms of the first three.
  enum GroupKind { Triangles = 0, Strip = 1, Fan = 2, Outline = 3, IndexedTriangles = 4, IndexedStrip = 5,
                   IndexedFan = 6 };

  // iPoints holds iCount (x, y) pairs in order, the outline closing back to the first; iTriangulate 1 fills the
  // groups. Neighbours that are equal (the last and the first included) are one vertex, numbered as the first
  // of them; a polygon that is not simple once they are merged gets no group.
  VOR2DPolygonGP(const float* iPoints, int iCount, int iTriangulate);
  // The numbers (from 1, in order) of the points the triangulation keeps: the first of each run of neighbours
  // with exactly the same coordinates, a run at the end that repeats the first point going to the first.
  static std::vector<int> DistinctPoints(const float* iPoints, int iCount);
  // The point count and the groups; the arrays stay the primitive's and live as long as it.
  void Get(int& oPointCount, int& oGroupCount, const int*& oKinds, const int*& oVertexCounts,
           const int*& oVertices) const;
  // No two edges meet but neighbours at their shared end, no point repeated, at least three points.
  static bool IsSimple(const float* iPoints, int iCount);

 private:
  VOR2DPolygonGP() = default;
  int _pointCount = 0;
  std::vector<int> _kinds, _counts, _vertices;
};
