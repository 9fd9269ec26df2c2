// The mathematical view of a 2D line of a sketch: its origin and unit direction.
#pragma once
#include "IDMCurve2D.h"

class VOR_EXPORT IDMLine2D : public IDMCurve2D {
  VOR_DECLARE_INTERFACE(IDMLine2D)
 public:
  virtual HRESULT GetOrigin(double oCoord[2]) = 0;
  // E_FAIL for a line of zero length.
  virtual HRESULT GetDirection(double oCoord[2]) = 0;
};
VOR_DECLARE_HANDLE(IDMLine2D)
