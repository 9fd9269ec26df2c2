/*
 * Builds a polygonal region from a flat array of u, v pairs and tests plane coordinates against
 * it. Create checks and copies the data, and the inherited Keeps turns a model point into u and v
 * for Contains. The outline closes itself, so the first point need not be repeated at the end.
 */
#include "VORVisPolygonalScissorFilter.h"

#include <cmath>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORVisPolygonalScissorFilter, Implementation, VORVisScissorFilter)

VORVisPolygonalScissorFilter::VORVisPolygonalScissorFilter(std::vector<float> iPoints, const VORMathPointf& iOrigin,
                                                           const VORMathDirectionf& iFirstAxis,
                                                           const VORMathDirectionf& iSecondAxis,
                                                           const VORGraphicAttributeSet& iAttributes)
    : VORVisScissorFilter(iOrigin, iFirstAxis, iSecondAxis, iAttributes), _points(std::move(iPoints)) {}

VORVisPolygonalScissorFilter::~VORVisPolygonalScissorFilter() = default;

VORVisPolygonalScissorFilter* VORVisPolygonalScissorFilter::Create(int iPointCount, const float* iPoints,
                                                                   const VORMathPointf& iOrigin,
                                                                   const VORMathDirectionf& iFirstAxis,
                                                                   const VORMathDirectionf& iSecondAxis,
                                                                   const VORGraphicAttributeSet& iAttributes) {
  if (iPointCount < 3 || !iPoints) return nullptr;
  if (!IsUsablePlane(iOrigin, iFirstAxis, iSecondAxis)) return nullptr;
  std::vector<float> points(iPoints, iPoints + 2 * static_cast<std::size_t>(iPointCount));
  // The copy is what gets checked, and it is then moved into the filter without copying the floats
  // again.
  for (float value : points)
    if (!std::isfinite(value)) return nullptr;
  return new (std::nothrow)
      VORVisPolygonalScissorFilter(std::move(points), iOrigin, iFirstAxis, iSecondAxis, iAttributes);
}

HRESULT VORVisPolygonalScissorFilter::GetPoint(int iIndex, float& oU, float& oV) const {
  if (iIndex < 0 || iIndex >= GetPointCount()) return E_INVALIDARG;
  oU = _points[2 * static_cast<std::size_t>(iIndex)];
  oV = _points[2 * static_cast<std::size_t>(iIndex) + 1];
  return S_OK;
}

int VORVisPolygonalScissorFilter::Contains(float iU, float iV) const {
  const int n = GetPointCount();
  bool inside = false;
  // j trails i by one, so the first edge tested is the closing one, from point n - 1 to point 0.
  for (int i = 0, j = n - 1; i < n; j = i++) {
    double ui = _points[2 * static_cast<std::size_t>(i)], vi = _points[2 * static_cast<std::size_t>(i) + 1];
    double uj = _points[2 * static_cast<std::size_t>(j)], vj = _points[2 * static_cast<std::size_t>(j) + 1];
    // Flips for each edge that a ray towards larger u crosses. A corner exactly at iV counts as
    // below, and horizontal edges fail the first test, so vj - vi is not zero in the division. For
    // the square (0,0), (2,0), (2,2), (0,2) and point (1,1), only the edge at u = 2 flips: inside.
    if ((vi > iV) != (vj > iV) && iU < (uj - ui) * (iV - vi) / (vj - vi) + ui) inside = !inside;
  }
  return inside ? 1 : 0;
}
