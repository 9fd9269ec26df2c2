#include "VORMelPLMComponentsToolbox.h"

#include "VORIAdpPLMIdentificator.h"
#include "VORPLMRepInstance.h"
#include "VORPLMSession.h"
#include "VORPLMRepReference.h"

namespace {
VORPLMRepReference* AsShape(const VORBaseUnknown* iObject) {
  return iObject ? dynamic_cast<VORPLMRepReference*>(iObject->GetImpl()) : nullptr;
}
}  // namespace

HRESULT VORMelPLMComponentsToolbox::GetPLMRepresentation(const VORBaseUnknown* iObject,
                                                         VORBaseUnknown_var& oRepReference) {
  oRepReference = VORPLMRepReference::FindHolder(iObject);
  return oRepReference ? S_OK : E_FAIL;
}

int VORMelPLMComponentsToolbox::FindPLMComponentInSession(const VORBaseUnknown* iComponent) {
  VORPLMRepReference* shape = AsShape(iComponent);
  return shape && shape->IsLoaded() && !shape->IsRemoved() ? 1 : 0;
}

HRESULT VORMelPLMComponentsToolbox::GetSessionRepInstances(const VORBaseUnknown* iRepReference,
                                                           VORListPtrVORIPLMNavEntity& oInstances) {
  oInstances.RemoveAll();
  VORPLMRepReference* shape = AsShape(iRepReference);
  if (!shape || !shape->IsLoaded()) return E_FAIL;
  VORListPtrVORIPLMNavEntity all;
  shape->ListRepInstances(all);
  for (int i = 1; i <= all.Size(); ++i)
    if (!VORIPLMComponent_var(all[i])->IsRemoved()) oInstances.Append(all[i]);
  return S_OK;
}

HRESULT VORMelPLMComponentsToolbox::FindInSession(const VORBaseUnknown* iIdentificator, VORBaseUnknown_var& oComponent) {
  VORIAdpPLMIdentificator_var identificator(iIdentificator);
  oComponent = identificator ? VORPLMSession::Find(identificator->GetIdentifier().ConvertToChar()) : nullptr;
  return oComponent ? S_OK : E_FAIL;
}
