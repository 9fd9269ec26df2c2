// The end points of a sketch curve feature as the sketcher's curve interfaces hand them out.
#pragma once
#include "VORI2DCurve.h"

class VOR_EXPORT VORSkmCurveEnds {
 public:
  static HRESULT GetStartPoint(VORBaseUnknown* iFeature, VORI2DPoint_var& oPoint);
  static HRESULT GetEndPoint(VORBaseUnknown* iFeature, VORI2DPoint_var& oPoint);
  static HRESULT GetStartCoord(VORBaseUnknown* iFeature, double oCoord[2]);
  static HRESULT GetEndCoord(VORBaseUnknown* iFeature, double oCoord[2]);
};
