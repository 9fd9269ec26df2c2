// The circle features of sketches ("Sk2DCircle") as 2D circles, curves and wireframe geometry.
#pragma once
#include "VORI2DCircle.h"
#include "VORSkmCurveFeature.h"

class VOR_EXPORT VORESkm2DCircle : public VORSkmCurveFeature<VORI2DCircle> {
  VOR_DECLARE_CLASS(VORESkm2DCircle)
 public:
  HRESULT GetCenter(VORMathPoint2D& oCenter) override;
  HRESULT GetRadius(double& oRadius) override;
};
