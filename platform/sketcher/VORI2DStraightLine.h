// A straight line segment of a sketch.
#pragma once
#include "VORI2DCurve.h"

class VOR_EXPORT VORI2DStraightLine : public VORI2DCurve {
  VOR_DECLARE_INTERFACE(VORI2DStraightLine)
 public:
  // Its start, and the vector from its start to its end (null for a zero-length line).
  virtual HRESULT GetOrigin(VORMathPoint2D& oOrigin) = 0;
  virtual HRESULT GetDirection(VORMathVector2D& oDirection) = 0;
};
VOR_DECLARE_HANDLE(VORI2DStraightLine)
