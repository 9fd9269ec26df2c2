// The geometry of a point.
#pragma once
#include "VORClassMacros.h"
#include "VORMathPoint.h"

class VOR_EXPORT VORPoint : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORPoint)
 public:
  virtual VORMathPoint GetCoord() = 0;
};
VOR_DECLARE_HANDLE(VORPoint)
