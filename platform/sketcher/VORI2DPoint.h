// A point of a sketch, also the end points that the sketch's curves hand out.
#pragma once
#include "VORI2DWFGeometry.h"

class VOR_EXPORT VORI2DPoint : public VORI2DWFGeometry {
  VOR_DECLARE_INTERFACE(VORI2DPoint)
 public:
  // The (u, v) coordinates in the sketch plane.
  virtual HRESULT GetPointData(double oCoord[2]) = 0;
};
VOR_DECLARE_HANDLE(VORI2DPoint)
