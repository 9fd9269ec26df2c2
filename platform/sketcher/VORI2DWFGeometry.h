// A 2D wireframe element of a sketch: a point, a line, a circle, a polyline, imported geometry.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

// The sketcher's lists of geometry hold their entries with a reference each.
typedef VORListValVORBaseUnknown_var VORListValVORI2DWFGeometry_var;

class VOR_EXPORT VORI2DWFGeometry : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORI2DWFGeometry)
};
VOR_DECLARE_HANDLE(VORI2DWFGeometry)
