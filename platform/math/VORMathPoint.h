// Points of 3D space, in double (VORMathPoint) and single precision (VORMathPointf).
#pragma once
#include "VORMathVector.h"

// Keeps positions apart from displacements: the difference of two points is a vector, a vector
// added to or taken from a point gives a point, and no sum of two points is defined. Distances are
// the norm of such a difference. Coordinates are public and unchecked, so a caller that needs
// finite values must ask IsFinite.
template <class T>
class VOR_EXPORT VORMathPointT {
 public:
  constexpr VORMathPointT() = default;
  constexpr VORMathPointT(T iX, T iY, T iZ) : x(iX), y(iY), z(iZ) {}
  // Explicit, because going from double to float loses digits and should be visible where it
  // happens.
  template <class U>
  constexpr explicit VORMathPointT(const VORMathPointT<U>& iOther)
      : x(static_cast<T>(iOther.x)), y(static_cast<T>(iOther.y)), z(static_cast<T>(iOther.z)) {}

  T GetX() const { return x; }
  T GetY() const { return y; }
  T GetZ() const { return z; }
  void SetCoord(T iX, T iY, T iZ) { x = iX, y = iY, z = iZ; }
  void GetCoord(T oCoord[3]) const { oCoord[0] = x, oCoord[1] = y, oCoord[2] = z; }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  // Saves the square root, so compare it with a squared limit: from (0, 0, 0) to (3, 4, 0) it
  // gives 25 where DistanceTo gives 5.
  T SquareDistanceTo(const VORMathPointT& iOther) const { return (iOther - *this).GetSquareNorm(); }
  T DistanceTo(const VORMathPointT& iOther) const { return (iOther - *this).GetNorm(); }

  friend VORMathVectorT<T> operator-(const VORMathPointT& a, const VORMathPointT& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend VORMathPointT operator+(const VORMathPointT& a, const VORMathVectorT<T>& v) { return {a.x + v.x, a.y + v.y, a.z + v.z}; }
  friend VORMathPointT operator-(const VORMathPointT& a, const VORMathVectorT<T>& v) { return {a.x - v.x, a.y - v.y, a.z - v.z}; }
  // Exact comparison without tolerance; a point with a NaN coordinate differs even from itself.
  friend bool operator==(const VORMathPointT& a, const VORMathPointT& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

  T x = 0, y = 0, z = 0;
};

typedef VORMathPointT<double> VORMathPoint;
typedef VORMathPointT<float> VORMathPointf;

inline const VORMathPoint VORMathO(0, 0, 0);
