/*
 * Moves coordinates between features and plain doubles through list attributes, whose positions
 * start at 1. ReadPoint relies on Read to insist on exactly two values. ReadEnds chooses the
 * attributes by the feature's type and derives both ends from them, which gives the curve
 * interfaces and the domain builder the same answer.
 */
#include "VORSkmGeometryData.h"

#include <cstring>

#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORSkmStartups.h"

HRESULT VORSkmGeometryData::Read(VORBaseUnknown* iFeature, const char* iName, double* oValues, int iCount) {
  // The size is checked before oValues is touched; a read that fails later can leave the first
  // values overwritten.
  if (VORMelAttrAccessToolbox::GetListSize(iFeature, iName) != iCount) return E_FAIL;
  for (int i = 0; i < iCount; ++i)
    if (FAILED(VORMelAttrAccessToolbox::GetDouble(iFeature, iName, oValues[i], i + 1))) return E_FAIL;
  return S_OK;
}

HRESULT VORSkmGeometryData::ReadAll(VORBaseUnknown* iFeature, const char* iName, std::vector<double>& oValues) {
  oValues.clear();
  // Tells a missing attribute, which fails, from an empty list, which succeeds with no values.
  if (!VORMelAttrAccessToolbox::HasAttribute(iFeature, iName)) return E_FAIL;
  const int count = VORMelAttrAccessToolbox::GetListSize(iFeature, iName);
  oValues.resize(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i)
    if (FAILED(VORMelAttrAccessToolbox::GetDouble(iFeature, iName, oValues[static_cast<std::size_t>(i)], i + 1)))
      return E_FAIL;
  return S_OK;
}

HRESULT VORSkmGeometryData::Write(VORBaseUnknown* iFeature, const char* iName, const double* iValues, int iCount) {
  // The list is emptied first because position 0 below appends; otherwise the new values would
  // follow the old ones.
  if (FAILED(VORMelAttrAccessToolbox::RemoveAll(iFeature, iName))) return E_FAIL;
  for (int i = 0; i < iCount; ++i)
    if (FAILED(VORMelAttrAccessToolbox::SetDouble(iFeature, iName, iValues[i], 0))) return E_FAIL;
  return S_OK;
}

HRESULT VORSkmGeometryData::ReadPoint(VORBaseUnknown* iFeature, const char* iName, VORMathPoint2D& oPoint) {
  double coords[2];
  if (FAILED(Read(iFeature, iName, coords, 2))) return E_FAIL;
  oPoint = VORMathPoint2D(coords[0], coords[1]);
  return S_OK;
}

HRESULT VORSkmGeometryData::ReadEnds(VORBaseUnknown* iFeature, VORMathPoint2D& oStart, VORMathPoint2D& oEnd) {
  VORISpecObject_var spec(iFeature);
  if (!spec) return E_FAIL;
  const char* type = spec->GetType();
  if (!std::strcmp(type, VORSkmStartups::kLine)) {
    if (FAILED(ReadPoint(iFeature, "Start", oStart)) || FAILED(ReadPoint(iFeature, "End", oEnd))) return E_FAIL;
    return S_OK;
  }
  if (!std::strcmp(type, VORSkmStartups::kCircle)) {
    VORMathPoint2D center;
    double radius = 0;
    if (FAILED(ReadPoint(iFeature, "Center", center)) ||
        FAILED(VORMelAttrAccessToolbox::GetDouble(iFeature, "Radius", radius)))
      return E_FAIL;
    // Equal ends make a lone circle count as closed in the domain builder. Center (2, 3) and
    // radius 5 give (7, 3) for both.
    oStart = oEnd = VORMathPoint2D(center.x + radius, center.y);
    return S_OK;
  }
  if (!std::strcmp(type, VORSkmStartups::kPolyline)) {
    std::vector<double> coords;
    if (FAILED(ReadAll(iFeature, "Points", coords)) || coords.size() < 2) return E_FAIL;
    // Index of the last complete pair: six values give (3 - 1) * 2 = 4, and so do seven, whose odd
    // last value is ignored.
    const std::size_t last = (coords.size() / 2 - 1) * 2;
    oStart = VORMathPoint2D(coords[0], coords[1]);
    oEnd = VORMathPoint2D(coords[last], coords[last + 1]);
    return S_OK;
  }
  // Sketch points end up here too, as they have no ends.
  return E_FAIL;
}
