// Topological facts of a feature's result.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORMfBRepServices {
 public:
  // 0 points, 1 curves, 2 surfaces, 3 volumes; -1 when the feature has no result.
  static int GetDimension(VORBaseUnknown* iFeature);
};
