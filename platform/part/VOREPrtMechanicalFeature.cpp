/*
 * Ties the marker interface VORIMmiMechanicalFeature to the part, tool and wireframe types;
 * answering it is all they gain.
 */
#include "VOREPrtMechanicalFeature.h"

VOR_IMPLEMENT_CLASS(VOREPrtMechanicalFeature, CodeExtension, VORIMmiMechanicalFeature, "PRTSketch", "GSMZeroDim", "GSMMonoDim", "GSMBiDim", "GSMPlane", "MechanicalPart", "MechanicalTool", "GSMTool", "HybridBody")
VOR_REGISTER_BOA(0409, VORIMmiMechanicalFeature, VOREPrtMechanicalFeature)
