// A curve of a sketch, bounded by a start and an end point.
#pragma once
#include "VORI2DPoint.h"
#include "VORMath2D.h"

class VOR_EXPORT VORI2DCurve : public VORI2DWFGeometry {
  VOR_DECLARE_INTERFACE(VORI2DCurve)
 public:
  // New point objects of its ends, with a reference for the caller; E_FAIL when the curve has none.
  virtual HRESULT GetStartPoint(VORI2DPoint_var& oPoint) = 0;
  virtual HRESULT GetEndPoint(VORI2DPoint_var& oPoint) = 0;
  // The same ends as values.
  virtual HRESULT GetEndPoints(VORMathPoint2D& oStart, VORMathPoint2D& oEnd) = 0;
};
VOR_DECLARE_HANDLE(VORI2DCurve)
