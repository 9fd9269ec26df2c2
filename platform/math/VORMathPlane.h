// A plane of 3D space: an origin and two orthonormal directions U and V; the normal is N = U x V.
#pragma once
#include "VORMathPoint.h"

class VOR_EXPORT VORMathPlane {
 public:
  // The plane OIJ.
  VORMathPlane() = default;
  // Origin and two directions; V is made orthogonal to U and both of length 1.
  VORMathPlane(const VORMathPoint& iOrigin, const VORMathVector& iFirstDirection, const VORMathVector& iSecondDirection);
  // Origin and normal; the directions are chosen so that U x V = N.
  VORMathPlane(const VORMathPoint& iOrigin, const VORMathVector& iNormal);

  void Set(const VORMathPoint& iOrigin, const VORMathVector& iFirstDirection, const VORMathVector& iSecondDirection);
  void SetOrigin(const VORMathPoint& iOrigin) { _origin = iOrigin; }

  const VORMathPoint& GetOrigin() const { return _origin; }
  void GetOrigin(VORMathPoint& oOrigin) const { oOrigin = _origin; }
  const VORMathVector& GetFirstDirection() const { return _u; }
  const VORMathVector& GetSecondDirection() const { return _v; }
  void GetDirections(VORMathVector& oFirst, VORMathVector& oSecond) const { oFirst = _u, oSecond = _v; }
  VORMathVector GetNormal() const { return _u ^ _v; }
  void GetNormal(VORMathVector& oNormal) const { oNormal = GetNormal(); }

  // False when the directions given were null, parallel or not finite.
  bool IsValid() const { return _valid; }
  // Valid, and every coordinate a finite number.
  bool IsFinite() const { return _valid && _origin.IsFinite() && _u.IsFinite() && _v.IsFinite(); }

  VORMathPoint EvalPoint(double iU, double iV) const { return _origin + iU * _u + iV * _v; }
  // The parameters of the projection of a point, and the projected point.
  void Project(const VORMathPoint& iPoint, double& oU, double& oV) const;
  VORMathPoint Project(const VORMathPoint& iPoint) const;
  // Signed distance along the normal, and its absolute value.
  double GetSignedDistance(const VORMathPoint& iPoint) const { return (iPoint - _origin) * GetNormal(); }
  double DistanceTo(const VORMathPoint& iPoint) const;

 private:
  VORMathPoint _origin{0, 0, 0};
  VORMathVector _u{1, 0, 0};
  VORMathVector _v{0, 1, 0};
  bool _valid = true;
};

inline const VORMathPlane VORMathOIJ;
