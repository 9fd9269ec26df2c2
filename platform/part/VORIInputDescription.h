// A feature that takes input features and builds a new result from them.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIInputDescription : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIInputDescription)
};
VOR_DECLARE_HANDLE(VORIInputDescription)
