// The mathematics of the plane: points, vectors, lines, circles and transformations in 2D.
#pragma once
#include <cmath>

#include "VORMathConstants.h"

class VOR_EXPORT VORMathVector2D {
 public:
  constexpr VORMathVector2D() = default;
  constexpr VORMathVector2D(double iX, double iY) : x(iX), y(iY) {}
  double GetX() const { return x; }
  double GetY() const { return y; }
  void SetCoord(double iX, double iY) { x = iX, y = iY; }
  double GetSquareNorm() const { return x * x + y * y; }
  double GetNorm() const { return std::sqrt(GetSquareNorm()); }
  // Makes it of length 1; answers -1 (and leaves it) for a null vector or one that is not finite, 0 otherwise.
  // Divided by its larger component first, so that squares of huge or tiny components neither overflow nor vanish.
  int Normalize() {
    if (!IsFinite()) return -1;
    double largest = std::fmax(std::fabs(x), std::fabs(y));
    if (!(largest > 0.0)) return -1;
    double sx = x / largest, sy = y / largest, n = std::sqrt(sx * sx + sy * sy);
    if (!(largest * n > VORMathEpsilon)) return -1;
    x = sx / n, y = sy / n;
    return 0;
  }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
  // Signed angle from this vector to the other, in ]-pi, pi]; 0 when either is null.
  double GetAngleTo(const VORMathVector2D& iOther) const {
    if (!(GetNorm() > VORMathEpsilon) || !(iOther.GetNorm() > VORMathEpsilon)) return 0.0;
    return std::atan2(x * iOther.y - y * iOther.x, x * iOther.x + y * iOther.y);
  }
  bool IsParallel(const VORMathVector2D& iOther, double iAngleTolerance) const {
    double a = std::fabs(GetAngleTo(iOther));
    return a <= iAngleTolerance || VORPI - a <= iAngleTolerance;
  }
  friend VORMathVector2D operator+(const VORMathVector2D& a, const VORMathVector2D& b) { return {a.x + b.x, a.y + b.y}; }
  friend VORMathVector2D operator-(const VORMathVector2D& a, const VORMathVector2D& b) { return {a.x - b.x, a.y - b.y}; }
  friend VORMathVector2D operator-(const VORMathVector2D& a) { return {-a.x, -a.y}; }
  friend VORMathVector2D operator*(double s, const VORMathVector2D& a) { return {s * a.x, s * a.y}; }
  friend double operator*(const VORMathVector2D& a, const VORMathVector2D& b) { return a.x * b.x + a.y * b.y; }
  // z of the cross product.
  friend double operator^(const VORMathVector2D& a, const VORMathVector2D& b) { return a.x * b.y - a.y * b.x; }
  friend bool operator==(const VORMathVector2D& a, const VORMathVector2D& b) { return a.x == b.x && a.y == b.y; }
  double x = 0, y = 0;
};
// Just another name for the vector type: nothing makes a direction have length 1.
typedef VORMathVector2D VORMathDirection2D;

class VOR_EXPORT VORMathPoint2D {
 public:
  constexpr VORMathPoint2D() = default;
  constexpr VORMathPoint2D(double iX, double iY) : x(iX), y(iY) {}
  double GetX() const { return x; }
  double GetY() const { return y; }
  void SetCoord(double iX, double iY) { x = iX, y = iY; }
  void GetCoord(double oCoord[2]) const { oCoord[0] = x, oCoord[1] = y; }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
  double DistanceTo(const VORMathPoint2D& iOther) const { return (iOther - *this).GetNorm(); }
  friend VORMathVector2D operator-(const VORMathPoint2D& a, const VORMathPoint2D& b) { return {a.x - b.x, a.y - b.y}; }
  friend VORMathPoint2D operator+(const VORMathPoint2D& a, const VORMathVector2D& v) { return {a.x + v.x, a.y + v.y}; }
  friend bool operator==(const VORMathPoint2D& a, const VORMathPoint2D& b) { return a.x == b.x && a.y == b.y; }
  double x = 0, y = 0;
};

class VOR_EXPORT VORMathLine2D {
 public:
  VORMathLine2D() = default;
  VORMathLine2D(const VORMathPoint2D& iOrigin, const VORMathVector2D& iDirection) : _origin(iOrigin), _direction(iDirection) {
    // The result is ignored: a direction too short to normalise is kept as given, and parameters
    // along such a line are not lengths.
    _direction.Normalize();
  }
  // The segment from one point to another: the origin is the start, parameters run from 0 to the length.
  static VORMathLine2D Segment(const VORMathPoint2D& iStart, const VORMathPoint2D& iEnd) {
    // From (1, 1) to (4, 5) the direction is (0.6, 0.8) and the length 5, so EvalPoint(5) reaches
    // the end to within rounding.
    VORMathLine2D segment(iStart, iEnd - iStart);
    segment._length = (iEnd - iStart).GetNorm();
    segment._end = iEnd;
    return segment;
  }
  const VORMathPoint2D& GetOrigin() const { return _origin; }
  const VORMathVector2D& GetDirection() const { return _direction; }
  // Signed distance from the origin along the direction. It is not clamped, so on a segment it can
  // fall below 0 or beyond the length.
  double Project(const VORMathPoint2D& iPoint) const { return (iPoint - _origin) * _direction; }
  VORMathPoint2D EvalPoint(double iParameter) const { return _origin + iParameter * _direction; }
  // A line made by Segment is bounded; the others run without end both ways.
  bool IsBounded() const { return _length >= 0.0; }
  // Reads -1 for a line without bounds, so ask IsBounded before using it as a length.
  double GetLength() const { return _length; }
  VORMathPoint2D GetStartPoint() const { return _origin; }
  // The end as it was given, so that tests on shared vertices stay exact.
  VORMathPoint2D GetEndPoint() const { return IsBounded() ? _end : _origin; }

 private:
  VORMathPoint2D _origin;
  VORMathVector2D _direction{1, 0};
  // Negative marks an unbounded line. A segment between two equal points has length 0 and still
  // counts as bounded.
  double _length = -1.0;
  VORMathPoint2D _end;
};

class VOR_EXPORT VORMathCircle {
 public:
  VORMathCircle() = default;
  VORMathCircle(const VORMathPoint2D& iCenter, double iRadius) : _center(iCenter), _radius(iRadius) {}
  const VORMathPoint2D& GetCenter() const { return _center; }
  double GetRadius() const { return _radius; }

 private:
  VORMathPoint2D _center;
  double _radius = 0;
};

// x -> M x + T in the plane; M row by row.
class VOR_EXPORT VORMathTransformation2D {
 public:
  VORMathTransformation2D() = default;
  VORMathTransformation2D(double a11, double a12, double a21, double a22, double tx, double ty)
      : _m{a11, a12, a21, a22}, _t{tx, ty} {}
  VORMathPoint2D operator*(const VORMathPoint2D& p) const {
    return {_m[0] * p.x + _m[1] * p.y + _t[0], _m[2] * p.x + _m[3] * p.y + _t[1]};
  }
  // The translation is left out, since a vector is a difference of points and the shift cancels.
  // With M the identity and T = (10, 0), the point (1, 2) goes to (11, 2) while the vector (1, 2)
  // stays.
  VORMathVector2D operator*(const VORMathVector2D& v) const { return {_m[0] * v.x + _m[1] * v.y, _m[2] * v.x + _m[3] * v.y}; }

 private:
  double _m[4] = {1, 0, 0, 1};
  double _t[2] = {0, 0};
};
