// The circle features of sketches ("Sk2DCircle") as 2D circles, curves and wireframe geometry.
#pragma once
#include "VORI2DCircle.h"

class VOR_EXPORT VORESkm2DCircle : public VORI2DCircle {
  VOR_DECLARE_CLASS(VORESkm2DCircle)
 public:
  HRESULT GetStartPoint(VORI2DPoint_var& oPoint) override;
  HRESULT GetEndPoint(VORI2DPoint_var& oPoint) override;
  HRESULT GetEndPoints(VORMathPoint2D& oStart, VORMathPoint2D& oEnd) override;
  HRESULT GetCenter(VORMathPoint2D& oCenter) override;
  HRESULT GetRadius(double& oRadius) override;
};
