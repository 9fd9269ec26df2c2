// A virtual object of the PLM stand-in: a list of PLM components and the object it ends at.
#pragma once
#include "VORIOmbVirtualObject.h"

class VOR_EXPORT VOROmbVirtualObject : public VORIOmbVirtualObject {
  VOR_DECLARE_CLASS(VOROmbVirtualObject)
 public:
  HRESULT GetPLMComponents(VORListValVORBaseUnknown_var& oComponents) override;
  HRESULT GetTarget(VORBaseUnknown_var& oTarget) override;
  void SetPLMComponents(const VORListValVORBaseUnknown_var& iComponents) { _components = iComponents; }
  void SetTarget(VORBaseUnknown* iTarget) { _target = iTarget; }

 private:
  VORListValVORBaseUnknown_var _components;
  VORBaseUnknown_var _target;
};
