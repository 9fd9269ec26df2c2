/*
 * Answers the start or the end of a curve feature in two forms, a point object or a raw coordinate
 * pair. The public methods only choose the end and the form; End reads both ends through
 * VORSkmGeometryData::ReadEnds and keeps the requested one. Nothing is cached, so a call reflects
 * the data stored at that moment.
 */
#include "VORSkmCurveEnds.h"

#include "VORSkm2DPointValue.h"
#include "VORSkmGeometryData.h"

namespace {
HRESULT End(VORBaseUnknown* iFeature, bool iStart, VORMathPoint2D& oPoint) {
  VORMathPoint2D start, end;
  if (FAILED(VORSkmGeometryData::ReadEnds(iFeature, start, end))) return E_FAIL;
  oPoint = iStart ? start : end;
  return S_OK;
}

HRESULT EndPoint(VORBaseUnknown* iFeature, bool iStart, VORI2DPoint_var& oPoint) {
  // Cleared first, so that a failed read leaves no earlier point in the caller's handle.
  oPoint = nullptr;
  VORMathPoint2D point;
  if (FAILED(End(iFeature, iStart, point))) return E_FAIL;
  oPoint = VORSkm2DPointValue::Create(point);
  return oPoint ? S_OK : E_FAIL;
}

HRESULT EndCoord(VORBaseUnknown* iFeature, bool iStart, double oCoord[2]) {
  VORMathPoint2D point;
  // oCoord is written only after a successful read.
  if (!oCoord || FAILED(End(iFeature, iStart, point))) return E_FAIL;
  point.GetCoord(oCoord);
  return S_OK;
}
}  // namespace

HRESULT VORSkmCurveEnds::GetStartPoint(VORBaseUnknown* iFeature, VORI2DPoint_var& oPoint) {
  return EndPoint(iFeature, true, oPoint);
}
HRESULT VORSkmCurveEnds::GetEndPoint(VORBaseUnknown* iFeature, VORI2DPoint_var& oPoint) {
  return EndPoint(iFeature, false, oPoint);
}
HRESULT VORSkmCurveEnds::GetStartCoord(VORBaseUnknown* iFeature, double oCoord[2]) {
  return EndCoord(iFeature, true, oCoord);
}
HRESULT VORSkmCurveEnds::GetEndCoord(VORBaseUnknown* iFeature, double oCoord[2]) {
  return EndCoord(iFeature, false, oCoord);
}
