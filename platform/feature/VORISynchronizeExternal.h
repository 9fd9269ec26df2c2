// The reaction of a feature when the feature modeler synchronises one of its external links.
#pragma once
#include "VORClassMacros.h"
#include "VORISpecAttrKey.h"

class VOR_EXPORT VORISynchronizeExternal : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORISynchronizeExternal)
 public:
  virtual HRESULT Synchronize(VORISpecAttrKey* iKey, int iPosition) = 0;
};
VOR_DECLARE_HANDLE(VORISynchronizeExternal)
