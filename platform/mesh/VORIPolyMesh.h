// A polyhedral mesh: vertices numbered from 1 in the order they were added, and triangles over them.
#pragma once
#include "VORClassMacros.h"
#include "VORMathPoint.h"

class VOR_EXPORT VORIPolyMesh : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPolyMesh)
 public:
  // Answers the new vertex's number (the count of vertices so far), or 0 when it could not be added.
  virtual int AddVertex(const VORMathPoint& iPoint) = 0;
  virtual int GetVertexCount() const = 0;
  // E_INVALIDARG outside 1 to the count.
  virtual HRESULT GetVertex(int iVertex, VORMathPoint& oPoint) const = 0;
  virtual HRESULT SetVertex(int iVertex, const VORMathPoint& iPoint) = 0;
  // E_INVALIDARG when a number lies outside 1 to the vertex count.
  virtual HRESULT AddTriangle(int iA, int iB, int iC) = 0;
  virtual int GetTriangleCount() const = 0;
  // Triangles from 1; E_INVALIDARG outside.
  virtual HRESULT GetTriangle(int iTriangle, int& oA, int& oB, int& oC) const = 0;
};
VOR_DECLARE_HANDLE(VORIPolyMesh)
