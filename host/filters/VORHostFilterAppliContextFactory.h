// The sample layout's container makes the application context of each of its filters.
#pragma once
#include "VORIPlxFilterAppliContext.h"

class VOR_EXPORT VORHostFilterAppliContextFactory : public VORIPlxFilterAppliContextFactory {
  VOR_DECLARE_CLASS(VORHostFilterAppliContextFactory)
 public:
  HRESULT CreateFilterAppliContext(VORBaseUnknown* iFilter, VORBaseUnknown_var& oContext) override;
};
