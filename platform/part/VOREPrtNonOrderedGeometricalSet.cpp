/*
 * Ties the marker interface for sets without order to GSMTool alone.
 */
#include "VOREPrtNonOrderedGeometricalSet.h"

VOR_IMPLEMENT_CLASS(VOREPrtNonOrderedGeometricalSet, CodeExtension, VORIMmiNonOrderedGeometricalSet, "GSMTool")
VOR_REGISTER_BOA(0402, VORIMmiNonOrderedGeometricalSet, VOREPrtNonOrderedGeometricalSet)
