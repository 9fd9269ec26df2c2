// The line features of sketches ("Sk2DLine") as 2D straight lines, curves and wireframe geometry.
#pragma once
#include "VORI2DStraightLine.h"

class VOR_EXPORT VORESkm2DLine : public VORI2DStraightLine {
  VOR_DECLARE_CLASS(VORESkm2DLine)
 public:
  HRESULT GetStartPoint(VORI2DPoint_var& oPoint) override;
  HRESULT GetEndPoint(VORI2DPoint_var& oPoint) override;
  HRESULT GetEndPoints(VORMathPoint2D& oStart, VORMathPoint2D& oEnd) override;
  HRESULT GetOrigin(VORMathPoint2D& oOrigin) override;
  HRESULT GetDirection(VORMathVector2D& oDirection) override;
};
