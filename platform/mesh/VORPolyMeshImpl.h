// The platform's polyhedral mesh: vertex and triangle arrays in memory.
#pragma once
#include <vector>

#include "VORIPolyMesh.h"

class VOR_EXPORT VORPolyMeshImpl : public VORIPolyMesh {
  VOR_DECLARE_CLASS(VORPolyMeshImpl)
 public:
  int AddVertex(const VORMathPoint& iPoint) override;
  int GetVertexCount() const override { return static_cast<int>(_vertices.size()); }
  HRESULT GetVertex(int iVertex, VORMathPoint& oPoint) const override;
  HRESULT SetVertex(int iVertex, const VORMathPoint& iPoint) override;
  HRESULT AddTriangle(int iA, int iB, int iC) override;
  int GetTriangleCount() const override { return static_cast<int>(_triangles.size() / 3); }
  HRESULT GetTriangle(int iTriangle, int& oA, int& oB, int& oC) const override;
  // Room for the counts about to be added.
  void Reserve(int iVertices, int iTriangles);

 private:
  bool HasVertex(int iVertex) const { return iVertex >= 1 && iVertex <= GetVertexCount(); }
  std::vector<VORMathPoint> _vertices;
  std::vector<int> _triangles;
};
