/*
 * Stores points in one array and triangles in another as three vertex numbers in a row. Callers
 * count from 1 and the arrays from 0, so each access checks the number and then subtracts 1.
 * Vertices must be added before the triangles that use them; nothing is removed, so numbers
 * already given out stay valid.
 */
#include "VORPolyMeshImpl.h"

#include <new>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPolyMeshImpl, Implementation, VORIPolyMesh)

int VORPolyMeshImpl::AddVertex(const VORMathPoint& iPoint) {
  _vertices.push_back(iPoint);
  return GetVertexCount();
}

HRESULT VORPolyMeshImpl::GetVertex(int iVertex, VORMathPoint& oPoint) const {
  if (!HasVertex(iVertex)) return E_INVALIDARG;
  oPoint = _vertices[static_cast<std::size_t>(iVertex - 1)];
  return S_OK;
}

HRESULT VORPolyMeshImpl::SetVertex(int iVertex, const VORMathPoint& iPoint) {
  if (!HasVertex(iVertex)) return E_INVALIDARG;
  _vertices[static_cast<std::size_t>(iVertex - 1)] = iPoint;
  return S_OK;
}

HRESULT VORPolyMeshImpl::AddTriangle(int iA, int iB, int iC) {
  // All three are checked before anything is stored, so the array length stays a multiple of 3. A
  // repeated vertex is accepted.
  if (!HasVertex(iA) || !HasVertex(iB) || !HasVertex(iC)) return E_INVALIDARG;
  _triangles.insert(_triangles.end(), {iA, iB, iC});
  return S_OK;
}

HRESULT VORPolyMeshImpl::GetTriangle(int iTriangle, int& oA, int& oB, int& oC) const {
  if (iTriangle < 1 || iTriangle > GetTriangleCount()) return E_INVALIDARG;
  // Triangle 2 starts at element 3 and takes elements 3, 4 and 5.
  std::size_t at = 3 * static_cast<std::size_t>(iTriangle - 1);
  oA = _triangles[at], oB = _triangles[at + 1], oC = _triangles[at + 2];
  return S_OK;
}

void VORPolyMeshImpl::Reserve(int iVertices, int iTriangles) {
  // The counts come on top of what is already held; zero or negative ones are ignored.
  if (iVertices > 0) _vertices.reserve(_vertices.size() + static_cast<std::size_t>(iVertices));
  if (iTriangles > 0) _triangles.reserve(_triangles.size() + 3 * static_cast<std::size_t>(iTriangles));
}
