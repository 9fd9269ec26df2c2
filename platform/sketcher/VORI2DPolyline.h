// An open polyline of a sketch.
#pragma once
#include "VORI2DCurve.h"

class VOR_EXPORT VORI2DPolyline : public VORI2DCurve {
  VOR_DECLARE_INTERFACE(VORI2DPolyline)
 public:
  virtual HRESULT GetNbPoints(int& oCount) = 0;
  // The points as consecutive (u, v) pairs: room for 2 * GetNbPoints doubles.
  virtual HRESULT GetPoints(double* oCoords) = 0;
};
VOR_DECLARE_HANDLE(VORI2DPolyline)
