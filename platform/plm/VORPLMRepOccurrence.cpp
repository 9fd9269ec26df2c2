/*
 * Pairs a father occurrence with a representation instance and holds both strongly, so neither can
 * go away while the pair lives; a getter fails only if null was given at construction.
 */
#include "VORPLMRepOccurrence.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPLMRepOccurrence, Implementation, VORIPLMNavRepOccurrence)

VORPLMRepOccurrence::VORPLMRepOccurrence(VORBaseUnknown* iFatherOccurrence, VORBaseUnknown* iRepInstance)
    : _father(iFatherOccurrence), _repInstance(iRepInstance) {}

VORBaseUnknown_var VORPLMRepOccurrence::Create(VORBaseUnknown* iFatherOccurrence, VORBaseUnknown* iRepInstance) {
  VORBaseUnknown_var occurrence;
  // Attach takes over the first count, leaving the caller as sole owner.
  occurrence.Attach(new VORPLMRepOccurrence(iFatherOccurrence, iRepInstance));
  return occurrence;
}

HRESULT VORPLMRepOccurrence::GetRepInstance(VORBaseUnknown_var& oRepInstance) {
  oRepInstance = _repInstance;
  return oRepInstance ? S_OK : E_FAIL;
}

HRESULT VORPLMRepOccurrence::GetFatherOccurrence(VORBaseUnknown_var& oFather) {
  oFather = _father;
  return oFather ? S_OK : E_FAIL;
}
