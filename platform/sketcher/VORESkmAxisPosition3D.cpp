/*
 * Converts between a plane object and the axis feature's three attributes: an origin and two
 * directions of three numbers each.
 */
#include "VORESkmAxisPosition3D.h"

#include "VORSkmGeometryData.h"

VOR_IMPLEMENT_CLASS(VORESkmAxisPosition3D, CodeExtension, VORIMelPosition3D, "SketchAxis")
VOR_REGISTER_BOA(0718, VORIMelPosition3D, VORESkmAxisPosition3D)

HRESULT VORESkmAxisPosition3D::GetPositionPlane(VORMathPlane*& oPlane) {
  double o[3], h[3], v[3];
  VORBaseUnknown* axis = GetImpl();
  // The chain stops at the first failed read, so a plane is never built from unset arrays.
  if (FAILED(VORSkmGeometryData::Read(axis, "Origin", o, 3)) || FAILED(VORSkmGeometryData::Read(axis, "HDirection", h, 3)) ||
      FAILED(VORSkmGeometryData::Read(axis, "VDirection", v, 3)))
    return E_FAIL;
  // The caller owns this plane and must delete it. The nothrow form turns a shortage of memory
  // into E_FAIL.
  VORMathPlane* plane = new (std::nothrow)
      VORMathPlane(VORMathPoint(o[0], o[1], o[2]), VORMathVector(h[0], h[1], h[2]), VORMathVector(v[0], v[1], v[2]));
  if (!plane) return E_FAIL;
  oPlane = plane;
  return S_OK;
}

HRESULT VORESkmAxisPosition3D::SetPositionPlane(const VORMathPlane& iPlane) {
  const VORMathPoint& o = iPlane.GetOrigin();
  const VORMathVector& h = iPlane.GetFirstDirection();
  const VORMathVector& v = iPlane.GetSecondDirection();
  const double origin[3] = {o.x, o.y, o.z}, first[3] = {h.x, h.y, h.z}, second[3] = {v.x, v.y, v.z};
  VORBaseUnknown* axis = GetImpl();
  // Written in order up to the first failure, with no rollback: when "HDirection" fails, "Origin"
  // already has its new value.
  if (FAILED(VORSkmGeometryData::Write(axis, "Origin", origin, 3)) ||
      FAILED(VORSkmGeometryData::Write(axis, "HDirection", first, 3)) ||
      FAILED(VORSkmGeometryData::Write(axis, "VDirection", second, 3)))
    return E_FAIL;
  return S_OK;
}
