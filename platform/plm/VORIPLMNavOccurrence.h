// Navigation of a product occurrence: father, children, instance and reference.
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT VORIPLMNavOccurrence : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLMNavOccurrence)
 public:
  // Slot 16: the father occurrence, null for a root occurrence.
  virtual HRESULT GetFather(VORBaseUnknown_var& oFather) = 0;
  virtual HRESULT ListChildren(VORListPtrVORIPLMNavEntity& oChildren) = 0;
  // The instance it stands for, null for a root occurrence.
  virtual HRESULT GetInstance(VORBaseUnknown_var& oInstance) = 0;
  // Slot 19: the reference it shows.
  virtual HRESULT GetReference(VORBaseUnknown_var& oReference) = 0;
};
VOR_DECLARE_HANDLE(VORIPLMNavOccurrence)
