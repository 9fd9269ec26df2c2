// A workspace product filter: the filter's result, and the product it filters.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIWSPPVS : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIWSPPVS)
 public:
  // The result of the filter (answering VORIWSPPVSResult), or null (S_FALSE) while it has none.
  virtual HRESULT GetResult(VORBaseUnknown_var& oResult) = 0;
  // The product reference or occurrence the filter works on.
  virtual HRESULT GetFilteredRoot(VORBaseUnknown_var& oRoot) = 0;
};
VOR_DECLARE_HANDLE(VORIWSPPVS)
