#include "VOROsmExternalServices.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORISynchronizeExternal.h"
#include "VOROmbCuteUniversalLink.h"

HRESULT VOROsmExternalServices::SynchronizeStatus(int& ioStatus, VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey,
                                                  int iPosition) {
  if (!iAccess || !iKey) return E_FAIL;
  VORBaseUnknown_var held;
  if (FAILED(iAccess->GetLinkObject(iKey, held, iPosition)) || !held) {
    ioStatus = NoLink;
    return S_OK;
  }
  auto* link = dynamic_cast<VOROmbCuteUniversalLink*>(held->GetImpl());
  VORBaseUnknown_var descriptor;
  if (!link || FAILED(link->GetDescriptor(descriptor)) || !descriptor) {
    ioStatus = NoLink;
    return S_OK;
  }
  PLMIOmbVirtualObjectDescriptor_var typed(descriptor);
  ioStatus = typed && SUCCEEDED(typed->CheckDescriptor()) ? Synchronizable : TargetDeleted;
  return S_OK;
}

HRESULT VOROsmExternalServices::Synchronize(VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey, int iPosition) {
  if (!iAccess || !iKey) return E_FAIL;
  VORISynchronizeExternal_var synchronizer(iAccess->GetImpl());
  if (!synchronizer) return E_NOINTERFACE;
  return synchronizer->Synchronize(VORISpecAttrKey_var(iKey), iPosition);
}
