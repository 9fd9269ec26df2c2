/*
 * Builds a circular region in a plane and tests plane coordinates against it. Create refuses bad
 * data before it allocates, so Contains needs no checks of its own. The inherited Keeps turns a
 * model point into u and v along the axes and passes them to Contains.
 */
#include "VORVisCircularScissorFilter.h"

#include <cmath>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORVisCircularScissorFilter, Implementation, VORVisScissorFilter)

VORVisCircularScissorFilter::VORVisCircularScissorFilter(float iCenterU, float iCenterV, float iRadius,
                                                         const VORMathPointf& iOrigin,
                                                         const VORMathDirectionf& iFirstAxis,
                                                         const VORMathDirectionf& iSecondAxis,
                                                         const VORGraphicAttributeSet& iAttributes)
    : VORVisScissorFilter(iOrigin, iFirstAxis, iSecondAxis, iAttributes),
      _centerU(iCenterU), _centerV(iCenterV), _radius(iRadius) {}

VORVisCircularScissorFilter::~VORVisCircularScissorFilter() = default;

VORVisCircularScissorFilter* VORVisCircularScissorFilter::Create(float iCenterU, float iCenterV, float iRadius,
                                                                 const VORMathPointf& iOrigin,
                                                                 const VORMathDirectionf& iFirstAxis,
                                                                 const VORMathDirectionf& iSecondAxis,
                                                                 const VORGraphicAttributeSet& iAttributes) {
  if (!std::isfinite(iCenterU) || !std::isfinite(iCenterV) || !std::isfinite(iRadius) || !(iRadius > 0.0f))
    return nullptr;
  if (!IsUsablePlane(iOrigin, iFirstAxis, iSecondAxis)) return nullptr;
  // A failed allocation also gives null, so the caller cannot tell it from refused data.
  return new (std::nothrow)
      VORVisCircularScissorFilter(iCenterU, iCenterV, iRadius, iOrigin, iFirstAxis, iSecondAxis, iAttributes);
}

int VORVisCircularScissorFilter::Contains(float iU, float iV) const {
  // Compares squared distances in double, where the square of a large float still fits. The rim
  // counts as inside: centre (1, 1), radius 5 and point (4, 5) give 9 + 16 = 25, not above 25, so
  // 1.
  double du = static_cast<double>(iU) - _centerU, dv = static_cast<double>(iV) - _centerV;
  return du * du + dv * dv <= static_cast<double>(_radius) * _radius ? 1 : 0;
}
