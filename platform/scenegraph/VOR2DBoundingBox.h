// Axis-aligned box of the plane in single precision, the frame mini box of a view's content; empty until it
// bounds something. GetParameter answers x min, x max, y min, y max in this order.
#pragma once
#include <cstddef>
#include <new>

#include "VORBaseUnknown.h"

class VOR_EXPORT VOR2DBoundingBox {
 public:
  // The empty box.
  VOR2DBoundingBox() = default;
  // A box given by its limits in the order of GetParameter; limits in the wrong order give the empty box.
  VOR2DBoundingBox(float iXMin, float iXMax, float iYMin, float iYMax);

  void GetParameter(float& oXMin, float& oXMax, float& oYMin, float& oYMax) const;
  bool IsEmpty() const { return _empty; }
  float GetWidth() const { return _empty ? 0.0f : _xmax - _xmin; }
  float GetHeight() const { return _empty ? 0.0f : _ymax - _ymin; }

  // Union: the smallest box holding both; an empty box adds nothing.
  VOR2DBoundingBox& operator+=(const VOR2DBoundingBox& iOther);
  // Grows the box to hold a point.
  void Add(float iX, float iY);

  friend bool operator==(const VOR2DBoundingBox& iA, const VOR2DBoundingBox& iB) {
    if (iA._empty || iB._empty) return iA._empty == iB._empty;
    return iA._xmin == iB._xmin && iA._xmax == iB._xmax && iA._ymin == iB._ymin && iA._ymax == iB._ymax;
  }

  // Allocation through the scene graph's allocator, which tests can make fail.
  static void* operator new(std::size_t iSize);
  static void* operator new(std::size_t iSize, const std::nothrow_t&) noexcept;
  static void operator delete(void* iPtr) noexcept;

 private:
  float _xmin = 0, _xmax = 0, _ymin = 0, _ymax = 0;
  bool _empty = true;
};
