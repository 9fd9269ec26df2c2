// What a feature does when the feature modeler synchronises one of its external links with its target.
#pragma once
#include "VORClassMacros.h"
#include "VORISpecAttrKey.h"

class VOR_EXPORT VORISynchronizeExternal : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORISynchronizeExternal)
 public:
  virtual HRESULT Synchronize(const VORISpecAttrKey_var& iKey, int iPosition) = 0;
};
VOR_DECLARE_HANDLE(VORISynchronizeExternal)
