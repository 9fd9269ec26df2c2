/*
 * Registers polylines as IDMCurve2D; the base class supplies the behaviour.
 */
#include "VORESkmDMCurve.h"

VOR_IMPLEMENT_CLASS(VORESkmDMCurve, CodeExtension, IDMCurve2D, "Sk2DPolyline")
VOR_REGISTER_BOA(0716, IDMCurve2D, VORESkmDMCurve)
