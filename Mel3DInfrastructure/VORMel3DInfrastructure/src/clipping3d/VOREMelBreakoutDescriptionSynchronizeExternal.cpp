/*
 * Answers the modeler's synchronisation of a breakout's link by measuring the associated entity
 * again and storing the result as the depth offset. The key is checked first, then the link
 * status, and only then is the entity resolved and measured. The depth is written only when all of
 * these succeed and the entity is parallel to the profile plane.
 */
#include "VOREMelBreakoutDescriptionSynchronizeExternal.h"

#include "VORIMelBreakoutDescription.h"
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORISpecAttrAccess.h"
#include "VORMelBreakoutEntityDepth.h"
#include "VOROsmExternalServices.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMelBreakoutDescriptionSynchronizeExternal, CodeExtension, VORISynchronizeExternal,
                    "BreakOutDescription")
VOR_REGISTER_BOA(0030, VORISynchronizeExternal, VOREMelBreakoutDescriptionSynchronizeExternal)

HRESULT VOREMelBreakoutDescriptionSynchronizeExternal::Synchronize(VORISpecAttrKey* iKey, int) {
  if (!iKey) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access(GetImpl());
  VORISpecAttrKey_var key;
  if (access) key.Attach(access->GetAttrKey("AssocEntity"));
  if (!key || !key->IsEqual(iKey)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Starts non-zero, so a status call that leaves it untouched counts as not synchronised: the
  // method then returns S_OK and the depth stays.
  int status = 4;
  VOROsmExternalServices::SynchronizeStatus(status, access, key, 0);
  if (status != 0) return S_OK;
  VORIMelBreakoutDescription_var breakout(GetImpl());
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  if (!breakout || FAILED(breakout->GetAssocEntity(descriptor)) || !descriptor) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  bool parallel = false;
  double depth = 0.0;
  if (FAILED(VORMelBreakoutEntityDepth::Compute(VORIMelBreakoutDescriptionAccess_var(GetImpl()), descriptor, parallel,
                                                depth))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // An entity turned away from the profile plane leaves the depth where it was.
  if (!parallel) return S_OK;
  if (FAILED(breakout->SetDepthOffset(depth))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}
