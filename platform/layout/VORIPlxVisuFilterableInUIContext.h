// Whether a filterable can be used in the context of a UI scene path.
#pragma once
#include "VORClassMacros.h"

class VORPathElement;

class VOR_EXPORT VORIPlxVisuFilterableInUIContext : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxVisuFilterableInUIContext)
 public:
  virtual HRESULT IsUsableInUIContext(VORPathElement* iUIPath) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxVisuFilterableInUIContext)

template <class T>
class TIEVORIPlxVisuFilterableInUIContext : public VORIPlxVisuFilterableInUIContext {
  VOR_TIE_BODY(VORIPlxVisuFilterableInUIContext, TIEKind)
  HRESULT IsUsableInUIContext(VORPathElement* iUIPath) override { return _Impl()->IsUsableInUIContext(iUIPath); }
};
