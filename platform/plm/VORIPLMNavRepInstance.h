// Navigation of a representation instance: its aggregating reference, its representation, its occurrences.
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT VORIPLMNavRepInstance : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLMNavRepInstance)
 public:
  // Slot 16: the product reference that aggregates it.
  virtual HRESULT GetAggregatingObject(VORBaseUnknown_var& oFather) = 0;
  // Slot 17: the representation reference it instantiates.
  virtual HRESULT GetRepReference(VORBaseUnknown_var& oRepReference) = 0;
  // Its representation occurrences under a product occurrence.
  virtual HRESULT ListRepOccurrences(VORBaseUnknown* iFatherOccurrence, VORListPtrVORIPLMNavEntity& oOccurrences) = 0;
};
VOR_DECLARE_HANDLE(VORIPLMNavRepInstance)
