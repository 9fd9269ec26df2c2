/*
 * Finds PLM components from an object, a link attribute or an identifier. The shape services look
 * behind the handle at the implementation object, so they recognise only the VORPLMRepReference
 * class. The link service unwraps in turn the attribute, its universal link, the link's descriptor
 * and the descriptor's components. A call that fails leaves its output empty.
 */
#include "VORMelPLMComponentsToolbox.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VOROmbCuteUniversalLink.h"
#include "VORIAdpPLMIdentificator.h"
#include "VORPLMIdentificator.h"
#include "VORPLMRepInstance.h"
#include "VORPLMSession.h"
#include "VORPLMRepReference.h"

namespace {
// Gives null for a null object and for any other class. The cast adds no reference, so the pointer
// must not outlive the object it came from.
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
  // An unloaded shape is a failure, whereas a loaded one whose instances are all removed gives
  // S_OK with an empty list.
  if (!shape || !shape->IsLoaded()) return E_FAIL;
  VORListPtrVORIPLMNavEntity all;
  shape->ListRepInstances(all);
  for (int i = 1; i <= all.Size(); ++i)
    if (!VORIPLMComponent_var(all[i])->IsRemoved()) oInstances.Append(all[i]);
  return S_OK;
}

HRESULT VORMelPLMComponentsToolbox::GetDirectPLMRelationFromAttribut(VORISpecAttrAccess* iAccess,
                                                                    VORISpecAttrKey* iKey,
                                                                    VORListValVORBaseUnknown_var& oComponents,
                                                                    int iPosition) {
  oComponents.RemoveAll();
  if (!iAccess || !iKey) return E_FAIL;
  VORBaseUnknown_var held;
  if (FAILED(iAccess->GetLinkObject(iKey, held, iPosition)) || !held) return E_FAIL;
  // The attribute may hold another kind of object; the cast then gives null and the call fails.
  auto* link = dynamic_cast<VOROmbCuteUniversalLink*>(held->GetImpl());
  VORBaseUnknown_var descriptor;
  // The link hands out a duplicate of its descriptor, so nothing done here touches the stored one.
  if (!link || FAILED(link->GetDescriptor(descriptor))) return E_FAIL;
  PLMIOmbVirtualObjectDescriptor_var vod(descriptor);
  if (!vod) return E_FAIL;
  VORBaseUnknown_var root;
  vod->GetRootComponent(root);
  // A dead or unset root is left out without failing, so the first entry of the result may be an
  // instance.
  if (root) oComponents.Append(root);
  VORListValVORBaseUnknown_var instances;
  // Dead instances arrive as empty handles and are dropped below: root, A, dead, C becomes root,
  // A, C. A position in the result therefore does not give the depth in the path.
  vod->GetComponentPath(instances);
  for (int i = 1; i <= instances.Size(); ++i)
    if (VORBaseUnknown_var instance = instances[i]) oComponents.Append(instance);
  return S_OK;
}

HRESULT VORMelPLMComponentsToolbox::FindInSession(const VORBaseUnknown* iIdentificator, VORBaseUnknown_var& oComponent) {
  // An object that is no identifier gives an empty handle. The cast below then yields null, and
  // the other branch sets a null component, which ends in E_FAIL.
  VORIAdpPLMIdentificator_var identificator(iIdentificator);
  // The session's own identifiers remember their last answer; any other is looked up by its text.
  if (auto* own = dynamic_cast<VORPLMIdentificator*>(identificator._raw()))
    oComponent = own->FindInSession();
  else
    oComponent = identificator ? VORPLMSession::Find(identificator->GetIdentifier().ConvertToChar()) : nullptr;
  return oComponent ? S_OK : E_FAIL;
}
