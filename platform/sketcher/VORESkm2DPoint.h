// The point features of sketches ("Sk2DPoint") as 2D points and wireframe geometry.
#pragma once
#include "VORI2DPoint.h"

class VOR_EXPORT VORESkm2DPoint : public VORI2DPoint {
  VOR_DECLARE_CLASS(VORESkm2DPoint)
 public:
  HRESULT GetPointData(double oCoord[2]) override;
};
