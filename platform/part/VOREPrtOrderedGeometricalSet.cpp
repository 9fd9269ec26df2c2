/*
 * Ties the marker interface for ordered sets to HybridBody alone.
 */
#include "VOREPrtOrderedGeometricalSet.h"

VOR_IMPLEMENT_CLASS(VOREPrtOrderedGeometricalSet, CodeExtension, VORIMmiOrderedGeometricalSet, "HybridBody")
VOR_REGISTER_BOA(0403, VORIMmiOrderedGeometricalSet, VOREPrtOrderedGeometricalSet)
