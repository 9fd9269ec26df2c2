/*
 * Passes on the integer in the sketch's "PositioningType" attribute with the reader's HRESULT,
 * without interpreting the value.
 */
#include "VORESkmSketchPositioning.h"

#include "VORMelAttrAccessToolbox.h"

VOR_IMPLEMENT_CLASS(VORESkmSketchPositioning, CodeExtension, VORISketchPositioning, "PRTSketch")
VOR_REGISTER_BOA(0719, VORISketchPositioning, VORESkmSketchPositioning)

HRESULT VORESkmSketchPositioning::GetPositioningType(int& oType) {
  return VORMelAttrAccessToolbox::GetInteger(GetImpl(), "PositioningType", oType);
}
