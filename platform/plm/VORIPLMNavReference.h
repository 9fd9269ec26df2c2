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
  // The child entities of two kinds, 1 product instances and 3 representation instances, those of the first
  // kind first; any other kind adds nothing.
  virtual HRESULT ListChildEntities(int iFirstKind, int iSecondKind, VORListPtrVORIPLMNavEntity& oEntities) = 0;
};
VOR_DECLARE_HANDLE(VORIPLMNavReference)
