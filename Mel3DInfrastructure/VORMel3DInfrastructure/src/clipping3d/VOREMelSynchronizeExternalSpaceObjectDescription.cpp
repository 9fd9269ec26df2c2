#include "VOREMelSynchronizeExternalSpaceObjectDescription.h"

#include "VORIMel3DClipping.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORISpecObject.h"
#include "VORMel3DClippingToolbox.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMelSynchronizeExternalSpaceObjectDescription, CodeExtension, VORISynchronizeExternal,
                    "SpaceObjectDescription")
VOR_REGISTER_BOA(0032, VORISynchronizeExternal, VOREMelSynchronizeExternalSpaceObjectDescription)

HRESULT VOREMelSynchronizeExternalSpaceObjectDescription::Synchronize(VORISpecAttrKey*, int) {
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
  // Every mesh was made from the object that changed, whichever position the modeler names: all are made again.
  if (FAILED(description->RemoveAllVolumeResults())) return E_UNEXPECTED;
  VORISpecObject_var feature(this);
  VORBaseUnknown_var father;
  if (feature) father.Attach(feature->GetFather());
  VORIMel3DClipping_var clipping(father);
  if (!clipping) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return FAILED(VORMel3DClippingToolbox::RefreshVisu(clipping)) ? E_UNEXPECTED : S_OK;
}
