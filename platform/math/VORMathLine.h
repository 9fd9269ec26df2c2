// A line of 3D space (an origin and a direction) and an axis system (an origin and three directions).
#pragma once
#include "VORMathPoint.h"

// Holds a line as a point plus a direction normalised on construction, and an axis system as a
// point plus three directions stored as given. The unit direction is what lets Project answer a
// length with a plain dot product, which EvalPoint turns back into a point. Both types start at
// the origin with the standard directions.
class VOR_EXPORT VORMathLine {
 public:
  VORMathLine() = default;
  VORMathLine(const VORMathPoint& iOrigin, const VORMathVector& iDirection) : _origin(iOrigin), _direction(iDirection) {
    _direction.Normalize();
  }
  const VORMathPoint& GetOrigin() const { return _origin; }
  const VORMathVector& GetDirection() const { return _direction; }
  // Parameter of the projection of a point: origin + parameter * direction.
  double Project(const VORMathPoint& iPoint) const { return (iPoint - _origin) * _direction; }
  VORMathPoint EvalPoint(double iParameter) const { return _origin + iParameter * _direction; }
  // Measures to the foot of the perpendicular. For the default line and the point (3, 4, 0), the
  // parameter is 3, the foot (3, 0, 0) and the distance 4.
  double DistanceTo(const VORMathPoint& iPoint) const { return iPoint.DistanceTo(EvalPoint(Project(iPoint))); }

 private:
  VORMathPoint _origin{0, 0, 0};
  VORMathVector _direction{1, 0, 0};
};

class VOR_EXPORT VORMathAxis {
 public:
  VORMathAxis() = default;
  // Unlike the line, this neither normalises the directions nor checks that they are orthogonal; a
  // caller that needs either has to see to it first.
  VORMathAxis(const VORMathPoint& iOrigin, const VORMathVector& iFirst, const VORMathVector& iSecond,
              const VORMathVector& iThird)
      : _origin(iOrigin), _first(iFirst), _second(iSecond), _third(iThird) {}
  const VORMathPoint& GetOrigin() const { return _origin; }
  const VORMathVector& GetFirstDirection() const { return _first; }
  const VORMathVector& GetSecondDirection() const { return _second; }
  const VORMathVector& GetThirdDirection() const { return _third; }
  void Set(const VORMathPoint& iOrigin, const VORMathVector& iFirst, const VORMathVector& iSecond,
           const VORMathVector& iThird) {
    _origin = iOrigin, _first = iFirst, _second = iSecond, _third = iThird;
  }

 private:
  VORMathPoint _origin{0, 0, 0};
  VORMathVector _first{1, 0, 0};
  VORMathVector _second{0, 1, 0};
  VORMathVector _third{0, 0, 1};
};
