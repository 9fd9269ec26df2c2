// Vectors of 3D space, in double (VORMathVector) and single precision (VORMathVectorf).
#pragma once
#include <cmath>

#include "VORMathConstants.h"

template <class T>
class VOR_EXPORT VORMathVectorT {
 public:
  constexpr VORMathVectorT() = default;
  constexpr VORMathVectorT(T iX, T iY, T iZ) : x(iX), y(iY), z(iZ) {}
  template <class U>
  constexpr explicit VORMathVectorT(const VORMathVectorT<U>& iOther)
      : x(static_cast<T>(iOther.x)), y(static_cast<T>(iOther.y)), z(static_cast<T>(iOther.z)) {}

  T GetX() const { return x; }
  T GetY() const { return y; }
  T GetZ() const { return z; }
  void SetCoord(T iX, T iY, T iZ) { x = iX, y = iY, z = iZ; }
  void GetCoord(T oCoord[3]) const { oCoord[0] = x, oCoord[1] = y, oCoord[2] = z; }

  T GetSquareNorm() const { return x * x + y * y + z * z; }
  T GetNorm() const { return std::sqrt(GetSquareNorm()); }
  // Makes it of length 1; answers -1 (and leaves it) for a null vector or one that is not finite, 0 otherwise.
  // Divided by its largest component first, so that squares of huge or tiny components neither overflow nor
  // vanish on the way.
  int Normalize() {
    VORMathVectorT s;
    T largest = 0;
    if (!Scaled(s, largest)) return -1;
    T n = s.GetNorm();
    // The length itself is largest * n: at or below the tolerance the vector is null.
    if (!(largest * n > static_cast<T>(VORMathEpsilon))) return -1;
    x = s.x / n, y = s.y / n, z = s.z / n;
    return 0;
  }
  bool IsNull(T iTolerance = static_cast<T>(VORMathEpsilon)) const { return GetNorm() <= iTolerance; }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
  // Angle in [0, pi]; 0 for a null vector, not a number when either is not finite. Both are scaled as Normalize
  // does, so that huge ones keep their angle.
  double GetAngleTo(const VORMathVectorT& iOther) const {
    if (!IsFinite() || !iOther.IsFinite()) return std::nan("");
    VORMathVectorT a, b;
    T largestA = 0, largestB = 0;
    if (!Scaled(a, largestA) || !iOther.Scaled(b, largestB)) return 0.0;
    double na = static_cast<double>(a.GetNorm()), nb = static_cast<double>(b.GetNorm());
    double lengths = static_cast<double>(largestA) * na * static_cast<double>(largestB) * nb;
    if (!(lengths > VORMathEpsilon)) return 0.0;
    double c = (a * b) / (na * nb);
    return std::acos(c > 1.0 ? 1.0 : c < -1.0 ? -1.0 : c);
  }
  // Angle in [0, 2 pi[ from this vector to the other, turning right-handed about the reference; 0 for a null
  // vector.
  double GetAngleTo(const VORMathVectorT& iOther, const VORMathVectorT& iReference) const {
    double a = GetAngleTo(iOther);
    VORMathVectorT c(y * iOther.z - z * iOther.y, z * iOther.x - x * iOther.z, x * iOther.y - y * iOther.x);
    double side = static_cast<double>(c.x * iReference.x + c.y * iReference.y + c.z * iReference.z);
    return side < 0.0 && a > 0.0 ? 2.0 * VORPI - a : a;
  }
  // Parallel (same or opposite way) within an angle.
  bool IsParallel(const VORMathVectorT& iOther, double iAngleTolerance) const {
    double a = GetAngleTo(iOther);
    return a <= iAngleTolerance || VORPI - a <= iAngleTolerance;
  }
  bool IsOrthogonal(const VORMathVectorT& iOther, double iAngleTolerance) const {
    return std::fabs(GetAngleTo(iOther) - VORPIBY2) <= iAngleTolerance;
  }

  friend VORMathVectorT operator+(const VORMathVectorT& a, const VORMathVectorT& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend VORMathVectorT operator-(const VORMathVectorT& a, const VORMathVectorT& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend VORMathVectorT operator-(const VORMathVectorT& a) { return {-a.x, -a.y, -a.z}; }
  friend VORMathVectorT operator*(T s, const VORMathVectorT& a) { return {s * a.x, s * a.y, s * a.z}; }
  friend VORMathVectorT operator*(const VORMathVectorT& a, T s) { return {s * a.x, s * a.y, s * a.z}; }
  // Dot product.
  friend double operator*(const VORMathVectorT& a, const VORMathVectorT& b) {
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
  }
  // Cross product.
  friend VORMathVectorT operator^(const VORMathVectorT& a, const VORMathVectorT& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  friend bool operator==(const VORMathVectorT& a, const VORMathVectorT& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

  T x = 0, y = 0, z = 0;

 private:
  // This vector divided by its largest absolute component, and that component; false for a null vector or one
  // that is not finite.
  bool Scaled(VORMathVectorT& oScaled, T& oLargest) const {
    if (!IsFinite()) return false;
    oLargest = std::fmax(std::fabs(x), std::fmax(std::fabs(y), std::fabs(z)));
    if (!(oLargest > 0)) return false;
    oScaled = VORMathVectorT(x / oLargest, y / oLargest, z / oLargest);
    return true;
  }
};

typedef VORMathVectorT<double> VORMathVector;
typedef VORMathVectorT<float> VORMathVectorf;
// A direction is a vector that the code keeps of length 1 where it matters.
typedef VORMathVectorT<double> VORMathDirection;
typedef VORMathVectorT<float> VORMathDirectionf;

inline const VORMathVector VORMathI(1, 0, 0);
inline const VORMathVector VORMathJ(0, 1, 0);
inline const VORMathVector VORMathK(0, 0, 1);
