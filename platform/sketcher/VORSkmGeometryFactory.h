// Builds sketches and their 2D geometry, as the sketcher's commands would.
#pragma once
#include <vector>

#include "VORMathPlane.h"
#include "VORVar.h"

class VOR_EXPORT VORSkmGeometryFactory {
 public:
  // A new sketch in the container with a new absolute axis on the plane; null on failure.
  static VORBaseUnknown_var CreateSketch(VORBaseUnknown* iContainer, const VORMathPlane& iPlane, const char* iName);
  // Gives an existing sketch feature (one without an axis) a new absolute axis on the plane.
  static HRESULT SetAxis(VORBaseUnknown* iSketch, const VORMathPlane& iPlane);
  // New geometry aggregated by the sketch, appended to its components; null on failure. Coordinates are taken
  // as given, NaN included.
  static VORBaseUnknown_var AddLine(VORBaseUnknown* iSketch, double iU1, double iV1, double iU2, double iV2);
  static VORBaseUnknown_var AddCircle(VORBaseUnknown* iSketch, double iCenterU, double iCenterV, double iRadius);
  // (u, v) pairs in a row; an odd count drops the last value.
  static VORBaseUnknown_var AddPolyline(VORBaseUnknown* iSketch, const std::vector<double>& iCoords);
  static VORBaseUnknown_var AddPoint(VORBaseUnknown* iSketch, double iU, double iV);
  // Geometry imported from outside the sketch, listed after the sketch's own.
  static VORBaseUnknown_var AddImported(VORBaseUnknown* iSketch, double iU1, double iV1, double iU2, double iV2);
};
