/*
 * Stores a view's plane as nine numbers in one attribute list: the origin, then the first and
 * second directions. The writer refuses an invalid plane, and the reader trusts nothing stored,
 * testing size, values and plane before it hands one out.
 */
#include "VORHostViewPosition3D.h"

#include <cmath>

#include "VORMelAttrAccessToolbox.h"

VOR_IMPLEMENT_CLASS(VORHostViewPosition3D, CodeExtension, VORIMelPosition3D, "ViewPlx")

namespace {
const char* const kViewPlaneData = "ViewPlaneData";
}

VORHostViewPosition3D::VORHostViewPosition3D() = default;
VORHostViewPosition3D::~VORHostViewPosition3D() = default;

HRESULT VORHostViewPosition3D::GetPositionPlane(VORMathPlane*& oPlane) {
  oPlane = nullptr;
  VORBaseUnknown* view = GetImpl();
  if (VORMelAttrAccessToolbox::GetListSize(view, kViewPlaneData) != 9) return E_FAIL;
  double c[9];
  // The list counts from 1, so c[3], the first direction's x, is element 4.
  for (int i = 0; i < 9; ++i)
    if (FAILED(VORMelAttrAccessToolbox::GetDouble(view, kViewPlaneData, c[i], i + 1)) || !std::isfinite(c[i]))
      return E_FAIL;
  VORMathPlane plane(VORMathPoint(c[0], c[1], c[2]), VORMathVector(c[3], c[4], c[5]), VORMathVector(c[6], c[7], c[8]));
  if (!plane.IsValid()) return E_FAIL;
  // The caller owns the new plane; on every failure the output stays null.
  oPlane = new (std::nothrow) VORMathPlane(plane);
  return oPlane ? S_OK : E_FAIL;
}

HRESULT VORHostViewPosition3D::SetPositionPlane(const VORMathPlane& iPlane) {
  if (!iPlane.IsValid()) return E_INVALIDARG;
  VORBaseUnknown* view = GetImpl();
  const VORMathPoint& o = iPlane.GetOrigin();
  const VORMathVector& u = iPlane.GetFirstDirection();
  const VORMathVector& v = iPlane.GetSecondDirection();
  const double c[9] = {o.x, o.y, o.z, u.x, u.y, u.z, v.x, v.y, v.z};
  // The list is emptied, then each value is added at index 0, the end. A failure midway leaves
  // fewer than nine numbers, which GetPositionPlane refuses.
  if (FAILED(VORMelAttrAccessToolbox::RemoveAll(view, kViewPlaneData))) return E_FAIL;
  for (double value : c)
    if (FAILED(VORMelAttrAccessToolbox::SetDouble(view, kViewPlaneData, value, 0))) return E_FAIL;
  return S_OK;
}

VOR_REGISTER_BOA(0201, VORIMelPosition3D, VORHostViewPosition3D)
