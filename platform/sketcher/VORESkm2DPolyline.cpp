#include "VORESkm2DPolyline.h"

#include <algorithm>
#include <vector>

#include "VORSkmCurveEnds.h"
#include "VORSkmGeometryData.h"

VOR_IMPLEMENT_CLASS(VORESkm2DPolyline, CodeExtension, VORI2DPolyline, "Sk2DPolyline")
VOR_REGISTER_BOA(0707, VORI2DPolyline, VORESkm2DPolyline)
VOR_REGISTER_BOA(0708, VORI2DCurve, VORESkm2DPolyline)
VOR_REGISTER_BOA(0709, VORI2DWFGeometry, VORESkm2DPolyline)

HRESULT VORESkm2DPolyline::GetStartPoint(VORI2DPoint_var& oPoint) { return VORSkmCurveEnds::GetStartPoint(GetImpl(), oPoint); }
HRESULT VORESkm2DPolyline::GetEndPoint(VORI2DPoint_var& oPoint) { return VORSkmCurveEnds::GetEndPoint(GetImpl(), oPoint); }
HRESULT VORESkm2DPolyline::GetEndPoints(VORMathPoint2D& oStart, VORMathPoint2D& oEnd) {
  return VORSkmGeometryData::ReadEnds(GetImpl(), oStart, oEnd);
}
HRESULT VORESkm2DPolyline::GetNbPoints(int& oCount) {
  std::vector<double> coords;
  if (FAILED(VORSkmGeometryData::ReadAll(GetImpl(), "Points", coords))) return E_FAIL;
  oCount = static_cast<int>(coords.size() / 2);
  return S_OK;
}
HRESULT VORESkm2DPolyline::GetPoints(double* oCoords) {
  std::vector<double> coords;
  if (!oCoords || FAILED(VORSkmGeometryData::ReadAll(GetImpl(), "Points", coords))) return E_FAIL;
  std::copy(coords.begin(), coords.begin() + static_cast<std::ptrdiff_t>(coords.size() / 2 * 2), oCoords);
  return S_OK;
}
