/*
 * Ties VOREPrtBasicTool to three types as their VORIBasicTool extension.
 */
#include "VOREPrtBasicTool.h"

VOR_IMPLEMENT_CLASS(VOREPrtBasicTool, CodeExtension, VORIBasicTool, "MechanicalTool", "GSMTool", "HybridBody")
VOR_REGISTER_BOA(0401, VORIBasicTool, VOREPrtBasicTool)
