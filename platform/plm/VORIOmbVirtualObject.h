// A virtual object: a path of PLM components and the object it ends at.
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT VORIOmbVirtualObject : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIOmbVirtualObject)
 public:
  virtual HRESULT GetPLMComponents(VORListValVORBaseUnknown_var& oComponents) = 0;
  virtual HRESULT GetTarget(VORBaseUnknown_var& oTarget) = 0;
};
VOR_DECLARE_HANDLE(VORIOmbVirtualObject)
