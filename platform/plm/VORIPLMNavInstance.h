// Navigation of a product instance: the reference it instantiates and its occurrences.
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT VORIPLMNavInstance : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLMNavInstance)
 public:
  // Slot 16: the reference it instantiates.
  virtual HRESULT GetReference(VORBaseUnknown_var& oReference) = 0;
  // The reference that aggregates it (null once removed).
  virtual HRESULT GetFatherReference(VORBaseUnknown_var& oReference) = 0;
  // Its occurrences under a father occurrence (one in this product structure).
  virtual HRESULT ListOccurrences(VORBaseUnknown* iFatherOccurrence, VORListPtrVORIPLMNavEntity& oOccurrences) = 0;
};
VOR_DECLARE_HANDLE(VORIPLMNavInstance)
