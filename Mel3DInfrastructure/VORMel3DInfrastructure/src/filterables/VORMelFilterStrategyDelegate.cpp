/*
 * Forwards each strategy question to the strategy that GetDelegateStrategy gives at that moment.
 * Nothing is cached between calls, so a change of delegate takes effect at the next one. Without a
 * delegate, every call asserts and returns its own negative value: null, 0 or E_UNEXPECTED.
 */
#include "VORMelFilterStrategyDelegate.h"

#include "VORSysLog.h"

VORMelFilterStrategyDelegate::VORMelFilterStrategyDelegate() = default;
VORMelFilterStrategyDelegate::~VORMelFilterStrategyDelegate() = default;

VORIPLMComponent_var VORMelFilterStrategyDelegate::GetValidProduct() {
  if (VORIPlxFilterStrategy_var strategy = GetDelegateStrategy()) return strategy->GetValidProduct();
  VOR_ASSERT_NULL_HANDLER();
  return nullptr;
}

VORPathElement* VORMelFilterStrategyDelegate::CreatePathFromPath(VORPathElement* iPath) {
  if (VORIPlxFilterStrategy_var strategy = GetDelegateStrategy()) return strategy->CreatePathFromPath(iPath);
  VOR_ASSERT_NULL_HANDLER();
  return nullptr;
}

unsigned char VORMelFilterStrategyDelegate::CheckASMLink(const VORBaseUnknown_var& iLink) {
  if (VORIPlxFilterStrategy_var strategy = GetDelegateStrategy()) return strategy->CheckASMLink(iLink);
  VOR_ASSERT_NULL_HANDLER();
  return 0;
}

HRESULT VORMelFilterStrategyDelegate::GetContext(VORBaseUnknown_var& o2DContext, VORBaseUnknown_var& o3DContext) {
  // Without a delegate both outputs stay as the caller left them, so the return code must be read
  // first; VORMelFilterToolbox::IsFilterable does so and answers 0.
  if (VORIPlxFilterStrategy_var strategy = GetDelegateStrategy()) return strategy->GetContext(o2DContext, o3DContext);
  VOR_ASSERT_NULL_HANDLER();
  return E_UNEXPECTED;
}

VORBaseUnknown_var VORMelFilterStrategyDelegate::GetFiltersOwner() {
  if (VORIPlxFilterStrategy_var strategy = GetDelegateStrategy()) return strategy->GetFiltersOwner();
  VOR_ASSERT_NULL_HANDLER();
  return nullptr;
}
