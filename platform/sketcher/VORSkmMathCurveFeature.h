// What every curve feature of a sketch answers the same way through its mathematical view: its end coordinates.
#pragma once
#include "VORSkmCurveEnds.h"

template <class Itf>
class VORSkmMathCurveFeature : public Itf {
 public:
  HRESULT GetStartPoint(double oCoord[2]) override { return VORSkmCurveEnds::GetStartCoord(this->GetImpl(), oCoord); }
  HRESULT GetEndPoint(double oCoord[2]) override { return VORSkmCurveEnds::GetEndCoord(this->GetImpl(), oCoord); }
};
