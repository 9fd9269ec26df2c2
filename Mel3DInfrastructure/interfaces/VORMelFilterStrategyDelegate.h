// A filter strategy that hands every operation to the strategy its derived class names.
#pragma once
#include "VORIPlxFilterStrategy.h"

class VOR_EXPORT VORMelFilterStrategyDelegate : public VORIPlxFilterStrategy {
 public:
  VORMelFilterStrategyDelegate();
  ~VORMelFilterStrategyDelegate() override;
  VORIPLMComponent_var GetValidProduct() override;
  VORPathElement* CreatePathFromPath(VORPathElement* iPath) override;
  unsigned char CheckASMLink(const VORBaseUnknown_var& iLink) override;
  HRESULT GetContext(VORBaseUnknown_var& o2DContext, VORBaseUnknown_var& o3DContext) override;
  VORBaseUnknown_var GetFiltersOwner() override;
  // The strategy that does the work.
  virtual VORIPlxFilterStrategy_var GetDelegateStrategy() = 0;
};
