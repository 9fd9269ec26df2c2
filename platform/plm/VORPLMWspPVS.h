// Workspace product filters ("PCCMemPLMWspSpecPVS" features) of the PLM stand-in: the result they hold and the
// product they filter, both set by whoever runs the filter.
#pragma once
#include "VORIWSPPVS.h"

class VOR_EXPORT VORPLMWspPVS : public VORIWSPPVS {
  VOR_DECLARE_CLASS(VORPLMWspPVS)
 public:
  static constexpr const char* kType = "PCCMemPLMWspSpecPVS";
  static constexpr const char* kCatalog = "PLMWorkspace.feat";
  // A new workspace filter feature in the container; null on failure.
  static VORBaseUnknown_var CreateFilter(VORBaseUnknown* iContainer, const char* iName);

  HRESULT GetResult(VORBaseUnknown_var& oResult) override;
  HRESULT GetFilteredRoot(VORBaseUnknown_var& oRoot) override;
  void SetResult(const VORBaseUnknown_var& iResult) { _result = iResult; }
  void SetFilteredRoot(VORBaseUnknown* iRoot) { _root = VORBaseUnknown_WR(iRoot); }

 private:
  VORBaseUnknown_var _result;
  VORBaseUnknown_WR _root;
};
