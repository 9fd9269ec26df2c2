// A stored parameter that holds its value itself.
#pragma once
#include "VORIParmAsStored.h"

class VOR_EXPORT VORParmAsStoredValue : public VORIParmAsStored {
  VOR_DECLARE_CLASS(VORParmAsStoredValue)
 public:
  static VORBaseUnknown_var Create(double iValue);
  double GetValue() override { return _value; }

 private:
  double _value = 0;
};
