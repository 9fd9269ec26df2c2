// The polyline features of sketches ("Sk2DPolyline") as 2D polylines, curves and wireframe geometry.
#pragma once
#include "VORI2DPolyline.h"
#include "VORSkmCurveFeature.h"

class VOR_EXPORT VORESkm2DPolyline : public VORSkmCurveFeature<VORI2DPolyline> {
  VOR_DECLARE_CLASS(VORESkm2DPolyline)
 public:
  HRESULT GetNbPoints(int& oCount) override;
  HRESULT GetPoints(double* oCoords) override;
};
