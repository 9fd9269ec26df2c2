// The mathematical view of the sketches' circle features.
#pragma once
#include "IDMCircle2D.h"
#include "VORSkmMathCurveFeature.h"

class VOR_EXPORT VORESkmDMCircle : public VORSkmMathCurveFeature<IDMCircle2D> {
  VOR_DECLARE_CLASS(VORESkmDMCircle)
 public:
  HRESULT GetCenter(double oCoord[2]) override;
  HRESULT GetRadius(double& oRadius) override;
};
