// How a feature's result behaves in 3D.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMf3DBehavior : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMf3DBehavior)
 public:
  // Non-zero when the feature's result is a shape of 3D space (not a 2D-only result).
  virtual int IsAShape() = 0;
};
VOR_DECLARE_HANDLE(VORIMf3DBehavior)
