/*
 * Names a workspace filter by asking the feature this extension sits on, and gives an empty name
 * when that object has no VORISpecObject interface.
 */
#include "VORPLMWspPVSComponent.h"

#include "VORISpecObject.h"

VOR_IMPLEMENT_CLASS(VORPLMWspPVSComponent, CodeExtension, VORIPLMComponent, "PCCMemPLMWspSpecPVS")
VOR_REGISTER_BOA(0802, VORIPLMComponent, VORPLMWspPVSComponent)

VORUnicodeString VORPLMWspPVSComponent::GetPLMName() {
  VORISpecObject_var feature(GetImpl());
  return feature ? feature->GetName() : VORUnicodeString();
}
