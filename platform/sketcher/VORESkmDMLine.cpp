/*
 * Answers the line's start and its direction scaled to length 1.
 */
#include "VORESkmDMLine.h"

#include "VORSkmCurveEnds.h"
#include "VORSkmGeometryData.h"

VOR_IMPLEMENT_CLASS(VORESkmDMLine, CodeExtension, IDMLine2D, "Sk2DLine")
VOR_REGISTER_BOA(0712, IDMLine2D, VORESkmDMLine)
VOR_REGISTER_BOA(0713, IDMCurve2D, VORESkmDMLine)

HRESULT VORESkmDMLine::GetOrigin(double oCoord[2]) { return VORSkmCurveEnds::GetStartCoord(GetImpl(), oCoord); }
HRESULT VORESkmDMLine::GetDirection(double oCoord[2]) {
  VORMathPoint2D start, end;
  if (!oCoord || FAILED(VORSkmGeometryData::ReadEnds(GetImpl(), start, end))) return E_FAIL;
  VORMathVector2D direction = end - start;
  // Ends (1, 1) and (4, 5) give (0.6, 0.8); coinciding ends have no direction, so the call fails
  // with oCoord unwritten.
  if (direction.Normalize() != 0) return E_FAIL;
  oCoord[0] = direction.x, oCoord[1] = direction.y;
  return S_OK;
}
