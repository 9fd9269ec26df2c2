// Navigation of a representation occurrence: the representation instance it stands for.
#pragma once
#include "VORIPLMComponent.h"

class VOR_EXPORT VORIPLMNavRepOccurrence : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLMNavRepOccurrence)
 public:
  virtual HRESULT GetRepInstance(VORBaseUnknown_var& oRepInstance) = 0;
  virtual HRESULT GetFatherOccurrence(VORBaseUnknown_var& oFather) = 0;
};
VOR_DECLARE_HANDLE(VORIPLMNavRepOccurrence)
