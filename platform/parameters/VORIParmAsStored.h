// A parameter of a feature (a length, an angle) in the value it is stored with.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIParmAsStored : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIParmAsStored)
 public:
  virtual double GetValue() = 0;
};
VOR_DECLARE_HANDLE(VORIParmAsStored)
