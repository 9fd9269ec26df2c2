// The link descriptor of an object that a filter holds through a link (an assembly link).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIPlxFilterLinkInfo : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxFilterLinkInfo)
 public:
  virtual VORBaseUnknown_var GetLinkInfo() = 0;
};
VOR_DECLARE_HANDLE(VORIPlxFilterLinkInfo)

template <class T>
class TIEVORIPlxFilterLinkInfo : public VORIPlxFilterLinkInfo {
  VOR_TIE_BODY(VORIPlxFilterLinkInfo, TIEKind)
  VORBaseUnknown_var GetLinkInfo() override { return _Impl()->GetLinkInfo(); }
};
