/*
 * Reports and restores the agreement between a universal link and the object behind it. All three
 * entry points read the link through LinkAt. A change goes through LinkedObjectChanged, which
 * marks the link out of date and calls Synchronize, which in turn lets the feature react and
 * clears the mark.
 */
#include "VOROsmExternalServices.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORISynchronizeExternal.h"
#include "VOROmbCuteUniversalLink.h"

namespace {
// oRead separates two kinds of null: a failed code means the attribute could not be read, a
// success code means it holds no universal link.
VOROmbCuteUniversalLink* LinkAt(VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey, int iPosition, HRESULT& oRead) {
  oRead = E_FAIL;
  if (!iAccess || !iKey) return nullptr;
  VORBaseUnknown_var held;
  oRead = iAccess->GetLinkObject(iKey, held, iPosition);
  return held ? dynamic_cast<VOROmbCuteUniversalLink*>(held->GetImpl()) : nullptr;
}
}  // namespace

HRESULT VOROsmExternalServices::SynchronizeStatus(int& oStatus, VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey,
                                                  int iPosition) {
  HRESULT read = E_FAIL;
  VOROmbCuteUniversalLink* link = LinkAt(iAccess, iKey, iPosition, read);
  if (FAILED(read)) return E_FAIL;
  if (!link) {
    oStatus = NoLink;
    return S_OK;
  }
  VORBaseUnknown_var descriptor;
  PLMIOmbVirtualObjectDescriptor_var vod;
  if (SUCCEEDED(link->GetDescriptor(descriptor))) vod = descriptor;
  // Resolution is tested before the out-of-date mark, so a link that is both unresolved and out of
  // date reports NotResolved (3), not OutOfDate (0).
  if (!vod || FAILED(vod->CheckDescriptor()))
    oStatus = NotResolved;
  else
    oStatus = link->IsOutOfDate() ? OutOfDate : UpToDate;
  return S_OK;
}

HRESULT VOROsmExternalServices::Synchronize(VORISpecAttrAccess* iAccess, VORISpecAttrKey* iKey, int iPosition) {
  HRESULT read = E_FAIL;
  VOROmbCuteUniversalLink* link = LinkAt(iAccess, iKey, iPosition, read);
  if (!link) return E_FAIL;
  // The feature reacts while its link still reads out of date, so that it knows there is something to follow;
  // the link is up to date afterwards whatever the reaction answered.
  HRESULT answer = S_OK;
  // The synchronizing mark stops a reaction that calls back into Synchronize from starting itself
  // again; the inner call answers S_OK.
  if (link->IsOutOfDate() && !link->IsSynchronizing()) {
    link->SetSynchronizing(true);
    VORISynchronizeExternal_var reaction(iAccess->GetImpl());
    if (reaction) answer = reaction->Synchronize(iKey, iPosition);
    link->SetSynchronizing(false);
  }
  link->SetOutOfDate(false);
  return answer;
}

HRESULT VOROsmExternalServices::LinkedObjectChanged(VORBaseUnknown* iFeature, const char* iAttributeName,
                                                    int iPosition) {
  VORISpecAttrAccess_var access(iFeature);
  if (!access || !iAttributeName) return E_FAIL;
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey(iAttributeName));
  HRESULT read = E_FAIL;
  VOROmbCuteUniversalLink* link = LinkAt(access, key, iPosition, read);
  if (FAILED(read)) return E_FAIL;
  if (!link) return S_FALSE;
  // Without this mark Synchronize would take the link as current and skip the feature's reaction.
  link->SetOutOfDate(true);
  return Synchronize(access, key, iPosition);
}
