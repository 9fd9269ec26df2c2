// The side of a space clipping object that names the feature standing for it in the model.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMel3DSpaceClippingAddOn : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DSpaceClippingAddOn)
 public:
  virtual HRESULT GetClippingFeature(VORBaseUnknown_var& oFeature) = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DSpaceClippingAddOn)
