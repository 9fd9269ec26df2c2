// The feature modeler's container of features.
#pragma once
#include "VORIContainer.h"

class VOR_EXPORT VORSpecContainerFactory {
 public:
  // A new, empty container, with a reference for the caller.
  static VORIContainer_var Create(const char* iName);
};
