// Isolation of an object from its external links: the links are cut, what was computed from them stays.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

class VOR_EXPORT VORIIsolate : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIIsolate)
 public:
  // ioIsolated, when given, receives the objects isolated.
  virtual HRESULT Isolate(VORListValVORBaseUnknown_var* ioIsolated) = 0;
};
VOR_DECLARE_HANDLE(VORIIsolate)

template <class T>
class TIEVORIIsolate : public VORIIsolate {
  VOR_TIE_BODY(VORIIsolate, TIEKind)
  HRESULT Isolate(VORListValVORBaseUnknown_var* i) override { return _Impl()->Isolate(i); }
};
