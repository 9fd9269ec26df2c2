/*
 * Reads the flat "Points" list afresh on each call and treats it as coordinate pairs.
 */
#include "VORESkm2DPolyline.h"

#include <algorithm>
#include <vector>

#include "VORSkmGeometryData.h"

VOR_IMPLEMENT_CLASS(VORESkm2DPolyline, CodeExtension, VORI2DPolyline, "Sk2DPolyline")
VOR_REGISTER_BOA(0707, VORI2DPolyline, VORESkm2DPolyline)
VOR_REGISTER_BOA(0708, VORI2DCurve, VORESkm2DPolyline)
VOR_REGISTER_BOA(0709, VORI2DWFGeometry, VORESkm2DPolyline)

HRESULT VORESkm2DPolyline::GetNbPoints(int& oCount) {
  std::vector<double> coords;
  if (FAILED(VORSkmGeometryData::ReadAll(GetImpl(), "Points", coords))) return E_FAIL;
  // The division drops an unpaired last value: 7 numbers count as 3 points.
  oCount = static_cast<int>(coords.size() / 2);
  return S_OK;
}
HRESULT VORESkm2DPolyline::GetPoints(double* oCoords) {
  std::vector<double> coords;
  if (!oCoords || FAILED(VORSkmGeometryData::ReadAll(GetImpl(), "Points", coords))) return E_FAIL;
  // Rounds down to whole pairs as GetNbPoints does, so 7 numbers copy 6.
  std::copy(coords.begin(), coords.begin() + static_cast<std::ptrdiff_t>(coords.size() / 2 * 2), oCoords);
  return S_OK;
}
