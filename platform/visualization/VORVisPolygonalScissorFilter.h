// Scissor filter of a polygon in a plane: what projects outside the polygon is cut away.
#pragma once
#include <vector>

#include "VORVisScissorFilter.h"

class VOR_EXPORT VORVisPolygonalScissorFilter : public VORVisScissorFilter {
  VOR_DECLARE_CLASS(VORVisPolygonalScissorFilter)
 public:
  // A new filter with a reference for the caller, or null when the data cannot make a polygon (fewer than three
  // points, no points, a value that is not finite, unusable axes). iPoints holds u then v of each point; the
  // data are copied.
  static VORVisPolygonalScissorFilter* Create(int iPointCount, const float* iPoints, const VORMathPointf& iOrigin,
                                              const VORMathDirectionf& iFirstAxis,
                                              const VORMathDirectionf& iSecondAxis,
                                              const VORGraphicAttributeSet& iAttributes);
  ~VORVisPolygonalScissorFilter() override;

  int GetPointCount() const { return static_cast<int>(_points.size() / 2); }
  // Point 0 to count - 1; outside that range the outputs are left as they are and the answer is E_INVALIDARG.
  HRESULT GetPoint(int iIndex, float& oU, float& oV) const;
  const std::vector<float>& GetPoints() const { return _points; }
  // Even-odd rule, so that the filter is defined whatever the polygon's orientation.
  int Contains(float iU, float iV) const override;

 private:
  VORVisPolygonalScissorFilter() = default;
  VORVisPolygonalScissorFilter(std::vector<float> iPoints, const VORMathPointf& iOrigin,
                               const VORMathDirectionf& iFirstAxis, const VORMathDirectionf& iSecondAxis,
                               const VORGraphicAttributeSet& iAttributes);
  std::vector<float> _points;
};
