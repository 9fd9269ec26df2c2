// Gives an object held through a link its link (a descriptor, a product-object information or a virtual object).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIPlxFilterLinkSetInfo : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxFilterLinkSetInfo)
 public:
  virtual HRESULT SetLinkInfo(VORBaseUnknown* iLink) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxFilterLinkSetInfo)

template <class T>
class TIEVORIPlxFilterLinkSetInfo : public VORIPlxFilterLinkSetInfo {
  VOR_TIE_BODY(VORIPlxFilterLinkSetInfo, TIEKind)
  HRESULT SetLinkInfo(VORBaseUnknown* iLink) override { return _Impl()->SetLinkInfo(iLink); }
};
