// A full circle of a sketch; its start and end are the point at angle 0.
#pragma once
#include "VORI2DCurve.h"

class VOR_EXPORT VORI2DCircle : public VORI2DCurve {
  VOR_DECLARE_INTERFACE(VORI2DCircle)
 public:
  virtual HRESULT GetCenter(VORMathPoint2D& oCenter) = 0;
  virtual HRESULT GetRadius(double& oRadius) = 0;
};
VOR_DECLARE_HANDLE(VORI2DCircle)
