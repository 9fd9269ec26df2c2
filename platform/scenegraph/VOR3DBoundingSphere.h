// Bounding sphere of a 3D rep in single precision; a negative radius means empty (nothing to bound).
#pragma once
#include <cstddef>
#include <new>

#include "VOR4x4Matrix.h"
#include "VORMathPoint.h"

class VOR_EXPORT VOR3DBoundingSphere {
 public:
  VOR3DBoundingSphere() = default;
  VOR3DBoundingSphere(const VORMathPointf& iCenter, float iRadius) : _center(iCenter), _radius(iRadius) {}

  const VORMathPointf& GetCenter() const { return _center; }
  float GetRadius() const { return _radius; }
  void Set(const VORMathPointf& iCenter, float iRadius) { _center = iCenter, _radius = iRadius; }
  bool IsEmpty() const { return !(_radius >= 0.0f); }

  // The smallest sphere holding both; an empty one adds nothing.
  VOR3DBoundingSphere& operator+=(const VOR3DBoundingSphere& iOther);
  // The sphere that holds this one carried by an affine matrix (the radius grows with the largest axis).
  VOR3DBoundingSphere Transformed(const VOR4x4Matrix& iMatrix) const;
  // The sphere around a set of points: centred on their box, through the farthest one.
  static VOR3DBoundingSphere AroundPoints(const VORMathPointf* iPoints, std::size_t iCount);

  friend bool operator==(const VOR3DBoundingSphere& iA, const VOR3DBoundingSphere& iB) {
    return iA._center == iB._center && iA._radius == iB._radius;
  }

  // Allocation through the scene graph's allocator, which tests can make fail.
  static void* operator new(std::size_t iSize);
  static void* operator new(std::size_t iSize, const std::nothrow_t&) noexcept;
  static void operator delete(void* iPtr) noexcept;

 private:
  VORMathPointf _center{0, 0, 0};
  float _radius = -1.0f;
};
