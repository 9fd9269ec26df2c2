// The mathematical view of a 2D circle of a sketch.
#pragma once
#include "IDMCurve2D.h"

class VOR_EXPORT IDMCircle2D : public IDMCurve2D {
  VOR_DECLARE_INTERFACE(IDMCircle2D)
 public:
  virtual HRESULT GetCenter(double oCoord[2]) = 0;
  virtual HRESULT GetRadius(double& oRadius) = 0;
};
VOR_DECLARE_HANDLE(IDMCircle2D)
