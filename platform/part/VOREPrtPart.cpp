/*
 * Ties VORIPrtPart to MechanicalPart, which lets other code recognise a part.
 */
#include "VOREPrtPart.h"

VOR_IMPLEMENT_CLASS(VOREPrtPart, CodeExtension, VORIPrtPart, "MechanicalPart")
VOR_REGISTER_BOA(0400, VORIPrtPart, VOREPrtPart)
