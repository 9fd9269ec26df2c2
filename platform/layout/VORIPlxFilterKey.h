// The key under which filters file an object that stands for another one (an assembly link).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIPlxFilterKey : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxFilterKey)
 public:
  // Not AddRef'd: a key is compared, never used.
  virtual VORBaseUnknown* GetKeyObject() = 0;
};
VOR_DECLARE_HANDLE(VORIPlxFilterKey)

template <class T>
class TIEVORIPlxFilterKey : public VORIPlxFilterKey {
  VOR_TIE_BODY(VORIPlxFilterKey, TIEKind)
  VORBaseUnknown* GetKeyObject() override { return _Impl()->GetKeyObject(); }
};
