// The line features of sketches ("Sk2DLine") as 2D straight lines, curves and wireframe geometry.
#pragma once
#include "VORI2DStraightLine.h"
#include "VORSkmCurveFeature.h"

class VOR_EXPORT VORESkm2DLine : public VORSkmCurveFeature<VORI2DStraightLine> {
  VOR_DECLARE_CLASS(VORESkm2DLine)
 public:
  HRESULT GetOrigin(VORMathPoint2D& oOrigin) override;
  HRESULT GetDirection(VORMathVector2D& oDirection) override;
};
