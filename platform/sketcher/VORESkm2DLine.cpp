/*
 * Derives the line's origin and direction from its stored ends on each call.
 */
#include "VORESkm2DLine.h"

#include "VORSkmGeometryData.h"

VOR_IMPLEMENT_CLASS(VORESkm2DLine, CodeExtension, VORI2DStraightLine, "Sk2DLine")
VOR_REGISTER_BOA(0701, VORI2DStraightLine, VORESkm2DLine)
VOR_REGISTER_BOA(0702, VORI2DCurve, VORESkm2DLine)
VOR_REGISTER_BOA(0703, VORI2DWFGeometry, VORESkm2DLine)

HRESULT VORESkm2DLine::GetOrigin(VORMathPoint2D& oOrigin) { return VORSkmGeometryData::ReadPoint(GetImpl(), "Start", oOrigin); }
HRESULT VORESkm2DLine::GetDirection(VORMathVector2D& oDirection) {
  VORMathPoint2D start, end;
  if (FAILED(VORSkmGeometryData::ReadEnds(GetImpl(), start, end))) return E_FAIL;
  // Not normalised: from (1, 1) to (4, 5) it is (3, 4), and coinciding ends still answer S_OK.
  oDirection = end - start;
  return S_OK;
}
