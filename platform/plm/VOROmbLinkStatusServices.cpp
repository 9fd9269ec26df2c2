/*
 * Translates the result code of a link read into a status. The call itself returns S_OK on every
 * path, so the answer is only in oStatus.
 */
#include "VOROmbLinkStatusServices.h"

#include "VORISpecAttrAccess.h"

HRESULT VOROmbLinkStatusServices::GetLinkStatusFromRc(HRESULT iRc, LinkResolutionStatus& oStatus) {
  // Any success code counts, S_FALSE included.
  if (SUCCEEDED(iRc)) {
    oStatus = Unknown;
    return S_OK;
  }
  switch (iRc) {
    case VOR_E_LINK_NOT_LOADED: oStatus = NotLoaded; break;
    case VOR_E_LINK_TARGET_DELETED:
    case VOR_E_LINK_NOT_RESOLVED: oStatus = Deleted; break;
    case VOR_E_LINK_TARGET_NOT_FOUND: oStatus = NotFound; break;
    case VOR_E_LINK_NOT_SYNCHRONIZED: oStatus = NotSynchronized; break;
    default: oStatus = Error; break;
  }
  return S_OK;
}
