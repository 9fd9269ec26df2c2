// Common part of the scissor filters: a 2D region in a plane of model space given by an origin and two axes;
// a point is kept when its projection on the plane falls inside the region.
#pragma once
#include "VORMathVector.h"
#include "VORVisFilter.h"

class VOR_EXPORT VORVisScissorFilter : public VORVisFilter {
  VOR_DECLARE_CLASS(VORVisScissorFilter)
 public:
  VORVisScissorFilter() = default;
  VORVisScissorFilter(const VORMathPointf& iOrigin, const VORMathDirectionf& iFirstAxis,
                      const VORMathDirectionf& iSecondAxis, const VORGraphicAttributeSet& iAttributes);
  ~VORVisScissorFilter() override;

  const VORMathPointf& GetOrigin() const { return _origin; }
  const VORMathDirectionf& GetFirstAxis() const { return _firstAxis; }
  const VORMathDirectionf& GetSecondAxis() const { return _secondAxis; }

  int Keeps(const VORMathPointf& iPoint) const override;
  // 1 when the plane point (u, v) lies inside the region.
  virtual int Contains(float iU, float iV) const;

  // Origin and axes finite, axes neither null nor parallel: the only planes a scissor can be built on.
  static bool IsUsablePlane(const VORMathPointf& iOrigin, const VORMathDirectionf& iFirstAxis,
                            const VORMathDirectionf& iSecondAxis);

 private:
  VORMathPointf _origin;
  VORMathDirectionf _firstAxis{1, 0, 0};
  VORMathDirectionf _secondAxis{0, 1, 0};
};
