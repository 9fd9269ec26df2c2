// The mathematical view of the sketches' polyline features: their end coordinates.
#pragma once
#include "IDMCurve2D.h"

class VOR_EXPORT VORESkmDMCurve : public IDMCurve2D {
  VOR_DECLARE_CLASS(VORESkmDMCurve)
 public:
  HRESULT GetStartPoint(double oCoord[2]) override;
  HRESULT GetEndPoint(double oCoord[2]) override;
};
