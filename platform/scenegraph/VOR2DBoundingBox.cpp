/*
 * Builds, reads and merges plane boxes. Add turns a point into a box of zero size and merges it,
 * so a point with a not-a-number coordinate changes nothing.
 */
#include "VOR2DBoundingBox.h"

#include <algorithm>

#include "VORSceneGraphFaults.h"

VOR2DBoundingBox::VOR2DBoundingBox(float iXMin, float iXMax, float iYMin, float iYMax) {
  // Not-a-number limits fail the test as well, so such a box stays empty.
  if (iXMin <= iXMax && iYMin <= iYMax) {
    _xmin = iXMin, _xmax = iXMax, _ymin = iYMin, _ymax = iYMax;
    _empty = false;
  }
}

void VOR2DBoundingBox::GetParameter(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const {
  // An empty box answers four zeros, just like a box around the origin; only IsEmpty tells them
  // apart.
  oXMin = _xmin, oXMax = _xmax, oYMin = _ymin, oYMax = _ymax;
}

VOR2DBoundingBox& VOR2DBoundingBox::operator+=(const VOR2DBoundingBox& iOther) {
  // The zeros of an empty box are not limits: merging them into x 5 to 7 would give 0 to 7.
  if (iOther._empty) return *this;
  if (_empty) return *this = iOther;
  _xmin = std::min(_xmin, iOther._xmin), _xmax = std::max(_xmax, iOther._xmax);
  _ymin = std::min(_ymin, iOther._ymin), _ymax = std::max(_ymax, iOther._ymax);
  return *this;
}

void VOR2DBoundingBox::Add(float iX, float iY) { *this += VOR2DBoundingBox(iX, iX, iY, iY); }

void* VOR2DBoundingBox::operator new(std::size_t iSize) { return ::operator new(iSize); }
void* VOR2DBoundingBox::operator new(std::size_t iSize, const std::nothrow_t&) noexcept {
  return VORSceneGraphFaults::_Allocate(VORSceneGraphAllocation::BoundingBox, iSize);
}
void VOR2DBoundingBox::operator delete(void* iPtr) noexcept { ::operator delete(iPtr); }
