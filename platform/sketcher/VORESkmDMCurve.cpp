#include "VORESkmDMCurve.h"

#include "VORSkmCurveEnds.h"

VOR_IMPLEMENT_CLASS(VORESkmDMCurve, CodeExtension, IDMCurve2D, "Sk2DPolyline")
VOR_REGISTER_BOA(0716, IDMCurve2D, VORESkmDMCurve)

HRESULT VORESkmDMCurve::GetStartPoint(double oCoord[2]) { return VORSkmCurveEnds::GetStartCoord(GetImpl(), oCoord); }
HRESULT VORESkmDMCurve::GetEndPoint(double oCoord[2]) { return VORSkmCurveEnds::GetEndCoord(GetImpl(), oCoord); }
