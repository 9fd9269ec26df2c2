// Reads and writes the stored data of the sketcher's features: coordinate lists and the ends of each curve type.
#pragma once
#include <vector>

#include "VORMath2D.h"
#include "VORVar.h"

class VOR_EXPORT VORSkmGeometryData {
 public:
  // Exactly iCount doubles of a list attribute; E_FAIL for another count or a failed read.
  static HRESULT Read(VORBaseUnknown* iFeature, const char* iName, double* oValues, int iCount);
  // Every double of a list attribute.
  static HRESULT ReadAll(VORBaseUnknown* iFeature, const char* iName, std::vector<double>& oValues);
  // Replaces the list by the values; stops at the first failed write.
  static HRESULT Write(VORBaseUnknown* iFeature, const char* iName, const double* iValues, int iCount);
  static HRESULT ReadPoint(VORBaseUnknown* iFeature, const char* iName, VORMathPoint2D& oPoint);
  // The ends of a line, circle (its point at angle 0, twice) or polyline (first and last point) feature.
  static HRESULT ReadEnds(VORBaseUnknown* iFeature, VORMathPoint2D& oStart, VORMathPoint2D& oEnd);
};
