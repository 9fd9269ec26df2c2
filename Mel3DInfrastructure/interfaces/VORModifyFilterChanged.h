// The notice that a view's filter changed, with the filter concerned.
#pragma once
#include "VORIPlxVisuFilterAccess.h"
#include "VORModify.h"

class VOR_EXPORT VORModifyFilterChanged : public VORModify {
  VOR_DECLARE_CLASS(VORModifyFilterChanged)
 public:
  VORModifyFilterChanged(VORBaseUnknown* iSender, const VORIPlxVisuFilterAccess_var& iFilter);
  ~VORModifyFilterChanged() override;
  VORModelNotification* Clone() const override;
  const VORIPlxVisuFilterAccess_var& GetFilter() const { return _filter; }

 private:
  VORIPlxVisuFilterAccess_var _filter;
};
