/*
 * Ties the marker interface VORIInputDescription to the three GSM dimension types.
 */
#include "VOREPrtInputDescription.h"

VOR_IMPLEMENT_CLASS(VOREPrtInputDescription, CodeExtension, VORIInputDescription, "GSMZeroDim", "GSMMonoDim", "GSMBiDim")
VOR_REGISTER_BOA(0410, VORIInputDescription, VOREPrtInputDescription)
