#include "VOREMelSynchronizeExternalSpaceObjectDescription.h"

#include "VORIMel3DClipping.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORMel3DClippingToolbox.h"
#include "VORMelFeatureFather.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMelSynchronizeExternalSpaceObjectDescription, CodeExtension, VORISynchronizeExternal,
                    "SpaceObjectDescription")
VOR_REGISTER_BOA(0032, VORISynchronizeExternal, VOREMelSynchronizeExternalSpaceObjectDescription)

HRESULT VOREMelSynchronizeExternalSpaceObjectDescription::Synchronize(VORISpecAttrKey*, int iPosition) {
  VORIMel3DClippingSpaceObjectDescription_var description(this);
  if (!description) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  int status = 4;
  if (FAILED(description->GetVolumeDescriptionSyncStatus(status))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (status != 0) return S_OK;
  VORBaseUnknown_var object;
  if (description->GetVolumeDescription(object) != S_OK || !object) return S_OK;
  // The result at the position the modeler names is meshed again on the next display. A position that names no
  // result (the single link is announced at 0) leaves every result made from the changed object: all are reset.
  int count = description->GetVolumeResultCount();
  bool named = iPosition >= 1 && iPosition <= count;
  for (int i = named ? iPosition : 1; i <= (named ? iPosition : count); ++i) {
    VORIMel3DClippingVolumeResult_var result(description->GetVolumeResult(i));
    if (result) result->ResetResult();
  }
  VORIMel3DClipping_var clipping(VORMelFeatureFather::Of(this));
  if (!clipping) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return FAILED(VORMel3DClippingToolbox::RefreshVisu(clipping)) ? E_UNEXPECTED : S_OK;
}
