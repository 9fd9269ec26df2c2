/*
 * Reads and writes a body's display state directly in its integer attributes; nothing is cached,
 * so each call asks the attribute again.
 */
#include "VOREPrtMechanicalVisu.h"

#include "VORMelAttrAccessToolbox.h"

VOR_IMPLEMENT_CLASS(VOREPrtMechanicalVisu, CodeExtension, VORIMechanicalVisu, "MechanicalTool")
VOR_REGISTER_BOA(0406, VORIMechanicalVisu, VOREPrtMechanicalVisu)

int VOREPrtMechanicalVisu::IsHidden() {
  int hidden = 0;
  // An unreadable attribute counts as visible, so the body still shows.
  if (FAILED(VORMelAttrAccessToolbox::GetInteger(GetImpl(), "Hidden", hidden))) return 0;
  return hidden;
}

int VOREPrtMechanicalVisu::GetBodyVisu() {
  int visu = 0;
  // An unreadable mode is no way of showing the tool as a body.
  if (FAILED(VORMelAttrAccessToolbox::GetInteger(GetImpl(), "BodyVisu", visu))) return 0;
  return visu;
}

HRESULT VOREPrtMechanicalVisu::SetBodyVisu(int iVisu) {
  return VORMelAttrAccessToolbox::SetInteger(GetImpl(), "BodyVisu", iVisu);
}
