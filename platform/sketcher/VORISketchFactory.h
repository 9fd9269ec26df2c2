// Creates sketches in a part document.
#pragma once
#include "VORISketch.h"

class VOR_EXPORT VORISketchFactory : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORISketchFactory)
 public:
  // A new sketch on the axis (origin, first and second direction); iMode 0 is an absolutely positioned sketch.
  virtual HRESULT CreateSketch(const double iOrigin[3], const double iFirst[3], const double iSecond[3], int iMode,
                               VORISketch_var& oSketch) = 0;
};
VOR_DECLARE_HANDLE(VORISketchFactory)
