// A 3D working support of the wireframe modeler: a plane with the grid that a user snaps to.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIGSMWorkingSupport : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIGSMWorkingSupport)
 public:
  // The grid object of the support (a cartesian or an irregular grid), or a null handle.
  virtual VORBaseUnknown_var GetGrid() = 0;
};
VOR_DECLARE_HANDLE(VORIGSMWorkingSupport)
