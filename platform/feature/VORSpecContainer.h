// The feature modeler's container of features.
#pragma once
#include "VORIContainer.h"

class VOR_EXPORT VORSpecContainerFactory {
 public:
  // A new, empty container, with a reference for the caller.
  static VORIContainer_var Create(const char* iName);
  // The same, with a late type through which the dictionary gives the container extensions of its own.
  static VORIContainer_var Create(const char* iName, const char* iLateType);
};
