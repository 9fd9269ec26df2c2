#include "VORMathPlane.h"

#include <cmath>

VORMathPlane::VORMathPlane(const VORMathPoint& iOrigin, const VORMathVector& iFirstDirection,
                           const VORMathVector& iSecondDirection) {
  Set(iOrigin, iFirstDirection, iSecondDirection);
}

VORMathPlane::VORMathPlane(const VORMathPoint& iOrigin, const VORMathVector& iNormal) {
  VORMathVector n = iNormal;
  if (!n.IsFinite() || n.Normalize() != 0) {
    _origin = iOrigin;
    _valid = false;
    return;
  }
  // Start from the axis least aligned with the normal, so the construction is stable.
  VORMathVector axis = std::fabs(n.x) < 0.9 ? VORMathVector(1, 0, 0) : VORMathVector(0, 1, 0);
  // Removing the part along n leaves a vector square to it. For n = (0, 0, 1), u is (1, 0, 0) and
  // n ^ u is (0, 1, 0), so U x V gives n back.
  VORMathVector u = axis - (axis * n) * n;
  u.Normalize();
  Set(iOrigin, u, n ^ u);
}

namespace {
// How far from 1 the length of a direction or of the normal may be, rounding included.
constexpr double kUnitTolerance = 1.0e-9;

bool IsUnit(const VORMathVector& iVector) {
  return iVector.IsFinite() && std::fabs(iVector.GetNorm() - 1.0) <= kUnitTolerance;
}
}  // namespace

void VORMathPlane::Set(const VORMathPoint& iOrigin, const VORMathVector& iFirstDirection,
                       const VORMathVector& iSecondDirection) {
  _origin = iOrigin;
  VORMathVector u = iFirstDirection, v = iSecondDirection;
  _valid = iOrigin.IsFinite() && u.IsFinite() && v.IsFinite() && u.Normalize() == 0;
  if (_valid) {
    v = v - (v * u) * u;
    _valid = v.Normalize() == 0;
  }
  // Only finite unit directions at right angles make a plane: a product that overflowed on the way makes none.
  if (_valid) _valid = IsUnit(u) && IsUnit(v) && IsUnit(u ^ v);
  if (_valid) {
    _u = u;
    _v = v;
  }
}

void VORMathPlane::Project(const VORMathPoint& iPoint, double& oU, double& oV) const {
  VORMathVector d = iPoint - _origin;
  oU = d * _u;
  oV = d * _v;
}

VORMathPoint VORMathPlane::Project(const VORMathPoint& iPoint) const {
  double u = 0, v = 0;
  Project(iPoint, u, v);
  return EvalPoint(u, v);
}

double VORMathPlane::DistanceTo(const VORMathPoint& iPoint) const { return std::fabs(GetSignedDistance(iPoint)); }
