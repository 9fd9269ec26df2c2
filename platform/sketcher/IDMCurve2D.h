// The mathematical view of a bounded 2D curve of a sketch: its end coordinates.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT IDMCurve2D : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(IDMCurve2D)
 public:
  virtual HRESULT GetStartPoint(double oCoord[2]) = 0;
  virtual HRESULT GetEndPoint(double oCoord[2]) = 0;
};
VOR_DECLARE_HANDLE(IDMCurve2D)
