/*
 * Reads the centre and radius from the feature's attributes on each call and keeps no copy; the
 * end points come from the VORSkmCurveFeature base.
 */
#include "VORESkm2DCircle.h"

#include "VORMelAttrAccessToolbox.h"
#include "VORSkmGeometryData.h"

VOR_IMPLEMENT_CLASS(VORESkm2DCircle, CodeExtension, VORI2DCircle, "Sk2DCircle")
VOR_REGISTER_BOA(0704, VORI2DCircle, VORESkm2DCircle)
VOR_REGISTER_BOA(0705, VORI2DCurve, VORESkm2DCircle)
VOR_REGISTER_BOA(0706, VORI2DWFGeometry, VORESkm2DCircle)

HRESULT VORESkm2DCircle::GetCenter(VORMathPoint2D& oCenter) { return VORSkmGeometryData::ReadPoint(GetImpl(), "Center", oCenter); }
HRESULT VORESkm2DCircle::GetRadius(double& oRadius) { return VORMelAttrAccessToolbox::GetDouble(GetImpl(), "Radius", oRadius); }
