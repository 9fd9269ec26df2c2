// A representation occurrence of the PLM stand-in: a representation instance seen under a product occurrence.
#pragma once
#include "VORIPLMNavRepOccurrence.h"

class VOR_EXPORT VORPLMRepOccurrence : public VORIPLMNavRepOccurrence {
  VOR_DECLARE_CLASS(VORPLMRepOccurrence)
 public:
  VORPLMRepOccurrence(VORBaseUnknown* iFatherOccurrence, VORBaseUnknown* iRepInstance);
  static VORBaseUnknown_var Create(VORBaseUnknown* iFatherOccurrence, VORBaseUnknown* iRepInstance);
  HRESULT GetRepInstance(VORBaseUnknown_var& oRepInstance) override;
  HRESULT GetFatherOccurrence(VORBaseUnknown_var& oFather) override;

 private:
  VORBaseUnknown_var _father;
  VORBaseUnknown_var _repInstance;
};
