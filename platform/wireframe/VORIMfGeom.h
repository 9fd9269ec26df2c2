// A feature of the wireframe modeler that has a geometry (a point, a line, a plane).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMfGeom : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMfGeom)
 public:
  virtual VORBaseUnknown_var GetGeometry() = 0;
};
VOR_DECLARE_HANDLE(VORIMfGeom)
