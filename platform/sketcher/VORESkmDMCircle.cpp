/*
 * Gives the circle's centre and radius as plain doubles, from the same attributes that
 * VORESkm2DCircle reads.
 */
#include "VORESkmDMCircle.h"

#include "VORMelAttrAccessToolbox.h"
#include "VORSkmCurveEnds.h"
#include "VORSkmGeometryData.h"

VOR_IMPLEMENT_CLASS(VORESkmDMCircle, CodeExtension, IDMCircle2D, "Sk2DCircle")
VOR_REGISTER_BOA(0714, IDMCircle2D, VORESkmDMCircle)
VOR_REGISTER_BOA(0715, IDMCurve2D, VORESkmDMCircle)

HRESULT VORESkmDMCircle::GetCenter(double oCoord[2]) {
  // A null array is refused here, before Read is asked to fill it.
  if (!oCoord) return E_FAIL;
  return VORSkmGeometryData::Read(GetImpl(), "Center", oCoord, 2);
}
HRESULT VORESkmDMCircle::GetRadius(double& oRadius) { return VORMelAttrAccessToolbox::GetDouble(GetImpl(), "Radius", oRadius); }
