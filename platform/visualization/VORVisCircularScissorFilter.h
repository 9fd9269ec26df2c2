// Scissor filter of a circle in a plane: what projects outside the circle is cut away.
#pragma once
#include "VORVisScissorFilter.h"

class VOR_EXPORT VORVisCircularScissorFilter : public VORVisScissorFilter {
  VOR_DECLARE_CLASS(VORVisCircularScissorFilter)
 public:
  // A new filter with a reference for the caller, or null when the data cannot make a circle (a value that is
  // not finite, a radius not above 0, unusable axes). The data are copied.
  static VORVisCircularScissorFilter* Create(float iCenterU, float iCenterV, float iRadius, const VORMathPointf& iOrigin,
                                             const VORMathDirectionf& iFirstAxis,
                                             const VORMathDirectionf& iSecondAxis,
                                             const VORGraphicAttributeSet& iAttributes);
  ~VORVisCircularScissorFilter() override;

  void GetCenter(float& oU, float& oV) const { oU = _centerU, oV = _centerV; }
  float GetRadius() const { return _radius; }
  int Contains(float iU, float iV) const override;

 private:
  VORVisCircularScissorFilter() = default;
  VORVisCircularScissorFilter(float iCenterU, float iCenterV, float iRadius, const VORMathPointf& iOrigin,
                              const VORMathDirectionf& iFirstAxis, const VORMathDirectionf& iSecondAxis,
                              const VORGraphicAttributeSet& iAttributes);
  float _centerU = 0, _centerV = 0, _radius = 0;
};
