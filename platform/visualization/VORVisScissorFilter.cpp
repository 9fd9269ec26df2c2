/*
 * Turns a model point into coordinates along the plane's two axes and leaves the region test to
 * the virtual Contains. The constructor checks nothing, so factories call IsUsablePlane first.
 */
#include "VORVisScissorFilter.h"

#include <cmath>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORVisScissorFilter, Implementation, VORVisFilter)

VORVisScissorFilter::VORVisScissorFilter(const VORMathPointf& iOrigin, const VORMathDirectionf& iFirstAxis,
                                         const VORMathDirectionf& iSecondAxis,
                                         const VORGraphicAttributeSet& iAttributes)
    : VORVisFilter(iAttributes), _origin(iOrigin), _firstAxis(iFirstAxis), _secondAxis(iSecondAxis) {}

VORVisScissorFilter::~VORVisScissorFilter() = default;

bool VORVisScissorFilter::IsUsablePlane(const VORMathPointf& iOrigin, const VORMathDirectionf& iFirstAxis,
                                        const VORMathDirectionf& iSecondAxis) {
  if (!iOrigin.IsFinite() || !iFirstAxis.IsFinite() || !iSecondAxis.IsFinite()) return false;
  VORMathVector u(iFirstAxis), v(iSecondAxis);
  // The cross product shrinks to zero for a null axis or parallel axes, which would leave Keeps
  // without a solution.
  return (u ^ v).GetNorm() > VORMathEpsilon;
}

int VORVisScissorFilter::Keeps(const VORMathPointf& iPoint) const {
  // Coordinates along the two axes, solved in the plane so that axes need not be unit or orthogonal.
  VORMathVector u(_firstAxis), v(_secondAxis);
  VORMathVector d(static_cast<double>(iPoint.x) - _origin.x, static_cast<double>(iPoint.y) - _origin.y,
                  static_cast<double>(iPoint.z) - _origin.z);
  // Solves d = a*u + b*v by least squares, which drops the part of d normal to the plane. With u =
  // (2,0,0), v = (1,1,0), d = (3,1,7): det = 8 - 4 = 4, a = (12 - 8) / 4 = 1, b = (16 - 12) / 4 =
  // 1.
  double uu = u * u, uv = u * v, vv = v * v, du = d * u, dv = d * v;
  double det = uu * vv - uv * uv;
  // Written as a negation so that a NaN determinant is cut too.
  if (!(std::fabs(det) > 0.0)) return 0;
  double a = (du * vv - dv * uv) / det, b = (dv * uu - du * uv) / det;
  return Contains(static_cast<float>(a), static_cast<float>(b));
}

int VORVisScissorFilter::Contains(float, float) const { return 1; }
