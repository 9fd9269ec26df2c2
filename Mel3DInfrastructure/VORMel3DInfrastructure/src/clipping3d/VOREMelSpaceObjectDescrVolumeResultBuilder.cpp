/*
 * Gives a space object's mesh by asking its own description for the linked object and passing
 * that, with the sag, to the clipping toolbox.
 */
#include "VOREMelSpaceObjectDescrVolumeResultBuilder.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORMel3DClippingToolbox.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMelSpaceObjectDescrVolumeResultBuilder, CodeExtension, VORIMelVolumeResultBuilder,
                    "SpaceObjectDescription")
VOR_REGISTER_BOA(0031, VORIMelVolumeResultBuilder, VOREMelSpaceObjectDescrVolumeResultBuilder)

VORIPolyMesh* VOREMelSpaceObjectDescrVolumeResultBuilder::BuildVolumeMesh(const VORBaseUnknown_var& iVolumeResult,
                                                                          double iSag, double,
                                                                          const VORMathTransformation&) {
  // The volume result is only tested for presence; the geometry comes from the description below.
  if (!iVolumeResult) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORIMel3DClippingSpaceObjectDescription_var description(this);
  if (!description) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var object;
  // Nothing linked is a normal state and gives null without an assertion, unlike a linked object
  // that yields no mesh.
  if (description->GetVolumeDescription(object) != S_OK || !object) return nullptr;
  VORIPolyMesh* mesh = VORMel3DClippingToolbox::BuildVisuMeshFromSPL(PLMIOmbVirtualObjectDescriptor_var(object), iSag);
  if (!mesh) VOR_ASSERT_NULL_POINTER();
  return mesh;
}
