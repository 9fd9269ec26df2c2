// What every curve feature of a sketch answers the same way: its end points, read from its stored data.
#pragma once
#include "VORSkmCurveEnds.h"
#include "VORSkmGeometryData.h"

template <class Itf>
class VORSkmCurveFeature : public Itf {
 public:
  HRESULT GetStartPoint(VORI2DPoint_var& oPoint) override { return VORSkmCurveEnds::GetStartPoint(this->GetImpl(), oPoint); }
  HRESULT GetEndPoint(VORI2DPoint_var& oPoint) override { return VORSkmCurveEnds::GetEndPoint(this->GetImpl(), oPoint); }
  HRESULT GetEndPoints(VORMathPoint2D& oStart, VORMathPoint2D& oEnd) override {
    return VORSkmGeometryData::ReadEnds(this->GetImpl(), oStart, oEnd);
  }
};
