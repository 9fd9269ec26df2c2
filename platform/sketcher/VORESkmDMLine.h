// The mathematical view of the sketches' line features: origin, unit direction and end coordinates.
#pragma once
#include "IDMLine2D.h"
#include "VORSkmMathCurveFeature.h"

class VOR_EXPORT VORESkmDMLine : public VORSkmMathCurveFeature<IDMLine2D> {
  VOR_DECLARE_CLASS(VORESkmDMLine)
 public:
  HRESULT GetOrigin(double oCoord[2]) override;
  HRESULT GetDirection(double oCoord[2]) override;
};
