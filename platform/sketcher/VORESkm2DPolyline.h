// The polyline features of sketches ("Sk2DPolyline") as 2D polylines, curves and wireframe geometry.
#pragma once
#include "VORI2DPolyline.h"

class VOR_EXPORT VORESkm2DPolyline : public VORI2DPolyline {
  VOR_DECLARE_CLASS(VORESkm2DPolyline)
 public:
  HRESULT GetStartPoint(VORI2DPoint_var& oPoint) override;
  HRESULT GetEndPoint(VORI2DPoint_var& oPoint) override;
  HRESULT GetEndPoints(VORMathPoint2D& oStart, VORMathPoint2D& oEnd) override;
  HRESULT GetNbPoints(int& oCount) override;
  HRESULT GetPoints(double* oCoords) override;
};
