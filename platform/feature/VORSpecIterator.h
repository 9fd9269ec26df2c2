// Base of the iterators over features: Next answers S_OK with an object, E_FAIL when none is left.
#pragma once
#include "VORVar.h"

class VOR_EXPORT VORSpecIterator {
 public:
  VORSpecIterator() = default;
  virtual ~VORSpecIterator();
  virtual HRESULT Next(VORBaseUnknown_var& oObject) = 0;
  virtual void Reset() {}
};
