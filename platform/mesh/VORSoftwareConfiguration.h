// The configuration of the running software handed to the geometric operators; the stand-in has no option.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORSoftwareConfiguration : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORSoftwareConfiguration)
 public:
  // A new default configuration with a reference for the caller.
  static VORSoftwareConfiguration* Create();
};
