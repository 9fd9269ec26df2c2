// The mathematical view of the sketches' circle features.
#pragma once
#include "IDMCircle2D.h"

class VOR_EXPORT VORESkmDMCircle : public IDMCircle2D {
  VOR_DECLARE_CLASS(VORESkmDMCircle)
 public:
  HRESULT GetStartPoint(double oCoord[2]) override;
  HRESULT GetEndPoint(double oCoord[2]) override;
  HRESULT GetCenter(double oCoord[2]) override;
  HRESULT GetRadius(double& oRadius) override;
};
