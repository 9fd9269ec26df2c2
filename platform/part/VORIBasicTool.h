// A tool of a part: a body or a geometrical set that holds features.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIBasicTool : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIBasicTool)
};
VOR_DECLARE_HANDLE(VORIBasicTool)
