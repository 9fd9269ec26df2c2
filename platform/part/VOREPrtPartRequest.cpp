#include "VOREPrtPartRequest.h"

#include "VOREventSubscriber.h"

VOR_IMPLEMENT_CLASS(VOREPrtPartRequest, CodeExtension, VORIPartRequest, "MechanicalPart")
VOR_REGISTER_BOA(0404, VORIPartRequest, VOREPrtPartRequest)

const char* VOREPrtPartRequest::GetPartChangeEventName() { return "VORPrtPartChanged"; }

int VOREPrtPartRequest::SendPartChange() {
  // Subscribers know the part by its identity, whichever of its interfaces they were given.
  return VORDispatchEvent(GetImpl(), GetPartChangeEventName(), nullptr);
}
