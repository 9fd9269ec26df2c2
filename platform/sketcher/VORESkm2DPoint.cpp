/*
 * Reads the point's two coordinates from the feature's "Coord" attribute, after refusing a null
 * array.
 */
#include "VORESkm2DPoint.h"

#include "VORSkmGeometryData.h"

VOR_IMPLEMENT_CLASS(VORESkm2DPoint, CodeExtension, VORI2DPoint, "Sk2DPoint")
VOR_REGISTER_BOA(0710, VORI2DPoint, VORESkm2DPoint)
VOR_REGISTER_BOA(0711, VORI2DWFGeometry, VORESkm2DPoint)

HRESULT VORESkm2DPoint::GetPointData(double oCoord[2]) {
  if (!oCoord) return E_FAIL;
  return VORSkmGeometryData::Read(GetImpl(), "Coord", oCoord, 2);
}
