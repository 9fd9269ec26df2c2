#include "VORHostDrawingStandards.h"

VOR_IMPLEMENT_CLASS(VORHostDrawingStandards, DataExtension, VORDftStandardManager, "VORHostFramingDrawing")
VOR_REGISTER_BOA(0250, VORIDftStandardManager, VORHostDrawingStandards)

VORHostDrawingStandards::VORHostDrawingStandards() { SetDefaultStandard(VORDftStandard::Create()); }

VORDftStandard* VORHostDrawingStandards::GetStandard() {
  VORIDftStandard_var standard;
  GetDefaultStandard(standard);
  // The manager keeps its reference: the pointer lives as long as the standard stays the default.
  return standard && standard->IsAKindOf("VORDftStandard") ? static_cast<VORDftStandard*>(standard._raw()) : nullptr;
}

VORHostDrawingStandards::~VORHostDrawingStandards() = default;

VORHostDrawingStandards* VORHostDrawingStandards::Of(VORBaseUnknown* iContainer) {
  VORIDftStandardManager_var manager(iContainer);
  if (!manager || !manager->IsAKindOf("VORHostDrawingStandards")) return nullptr;
  // The handle answers the extension itself: it answers VORIDftStandardManager by its own meta-class.
  return static_cast<VORHostDrawingStandards*>(manager._raw());
}
