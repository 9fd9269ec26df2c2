// Navigation of a product reference: the instances it aggregates.
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT VORIPLMNavReference : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLMNavReference)
 public:
  // Slot 16: the instances under the reference, in order.
  virtual HRESULT ListInstances(VORListPtrVORIPLMNavEntity& oInstances) = 0;
  // The representation instances under the reference, in order.
  virtual HRESULT ListRepInstances(VORListPtrVORIPLMNavEntity& oRepInstances) = 0;
};
VOR_DECLARE_HANDLE(VORIPLMNavReference)
