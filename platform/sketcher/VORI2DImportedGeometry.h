// A curve of a sketch that comes from outside the sketch (projected or imported 3D geometry).
#pragma once
#include "VORI2DCurve.h"

class VOR_EXPORT VORI2DImportedGeometry : public VORI2DCurve {
  VOR_DECLARE_INTERFACE(VORI2DImportedGeometry)
};
VOR_DECLARE_HANDLE(VORI2DImportedGeometry)
