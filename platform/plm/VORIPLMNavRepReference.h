// Navigation of a representation reference (the 3D shape under a product).
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT VORIPLMNavRepReference : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLMNavRepReference)
 public:
  // The representation instances that instantiate it.
  virtual HRESULT ListRepInstances(VORListPtrVORIPLMNavEntity& oRepInstances) = 0;
};
VOR_DECLARE_HANDLE(VORIPLMNavRepReference)
