/*
 * Turns an origin and directions, or an origin and a normal, into an orthonormal frame, and
 * projects points onto it. A usable normal is first completed to two directions, so both
 * constructors rely on Set to normalise and check. Projection takes plain dot products, which give
 * true parameters only because Set keeps the directions orthogonal and of length 1.
 */
#include "VORMathPlane.h"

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

void VORMathPlane::Set(const VORMathPoint& iOrigin, const VORMathVector& iFirstDirection,
                       const VORMathVector& iSecondDirection) {
  _origin = iOrigin;
  VORMathVector u = iFirstDirection, v = iSecondDirection;
  _valid = iOrigin.IsFinite() && u.IsFinite() && v.IsFinite() && u.Normalize() == 0;
  if (_valid) {
    v = v - (v * u) * u;
    // A second direction parallel to the first has nothing left after the subtraction, and
    // Normalize refuses it.
    _valid = v.Normalize() == 0;
  }
  // Directions are stored only when both passed, so a failed call keeps the former ones although
  // the origin has already changed.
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
