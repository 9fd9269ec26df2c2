/*
 * Builds, moves and merges bounding spheres, with the empty sphere handled first in each of these
 * operations. A group's sphere can therefore start empty and take in the others one by one with
 * +=.
 */
#include "VOR3DBoundingSphere.h"

#include <algorithm>
#include <cmath>

#include "VORSceneGraphFaults.h"

VOR3DBoundingSphere& VOR3DBoundingSphere::operator+=(const VOR3DBoundingSphere& iOther) {
  if (iOther.IsEmpty()) return *this;
  if (IsEmpty()) return *this = iOther;
  VORMathVectorf d = iOther._center - _center;
  float distance = d.GetNorm();
  // Two spheres with the same centre pass one of these two tests, so the distance is not zero at
  // the division below.
  if (distance + iOther._radius <= _radius) return *this;
  if (distance + _radius <= iOther._radius) return *this = iOther;
  // Radius 1 at x = 0 and radius 1 at x = 4 give radius 3 and a shift of 2: the centre lands at x
  // = 2 and the sphere reaches from -1 to 5.
  float radius = 0.5f * (distance + _radius + iOther._radius);
  // Move the centre from this one towards the other so that both far ends are on the new sphere.
  float shift = radius - _radius;
  _center = _center + (shift / distance) * d;
  _radius = radius;
  return *this;
}

VOR3DBoundingSphere VOR3DBoundingSphere::Transformed(const VOR4x4Matrix& iMatrix) const {
  // Without this test, a radius of -1 times a zero scale would give -0, which IsEmpty does not
  // count as empty.
  if (IsEmpty()) return *this;
  VORMathPoint c = iMatrix.Transform(VORMathPoint(_center));
  double scale = 0.0;
  for (int row = 0; row < 3; ++row) {
    VORMathVector axis(iMatrix.GetElement(row, 0), iMatrix.GetElement(row, 1), iMatrix.GetElement(row, 2));
    scale = std::max(scale, axis.GetNorm());
  }
  return VOR3DBoundingSphere(VORMathPointf(c), static_cast<float>(_radius * scale));
}

VOR3DBoundingSphere VOR3DBoundingSphere::AroundPoints(const VORMathPointf* iPoints, std::size_t iCount) {
  if (!iPoints || !iCount) return VOR3DBoundingSphere();
  VORMathPointf lo = iPoints[0], hi = iPoints[0];
  for (std::size_t i = 1; i < iCount; ++i) {
    const VORMathPointf& p = iPoints[i];
    lo.SetCoord(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
    hi.SetCoord(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
  }
  VORMathPointf center(0.5f * (lo.x + hi.x), 0.5f * (lo.y + hi.y), 0.5f * (lo.z + hi.z));
  float radius = 0.0f;
  // Measured to the points, not to the box corners: (0, 1), (4, 1), (2, 0) and (2, 2) in one plane
  // give 2, where the half diagonal is about 2.24.
  for (std::size_t i = 0; i < iCount; ++i) radius = std::max(radius, center.DistanceTo(iPoints[i]));
  return VOR3DBoundingSphere(center, radius);
}

void* VOR3DBoundingSphere::operator new(std::size_t iSize) { return ::operator new(iSize); }
void* VOR3DBoundingSphere::operator new(std::size_t iSize, const std::nothrow_t&) noexcept {
  return VORSceneGraphFaults::_Allocate(VORSceneGraphAllocation::BoundingSphere, iSize);
}
void VOR3DBoundingSphere::operator delete(void* iPtr) noexcept { ::operator delete(iPtr); }
