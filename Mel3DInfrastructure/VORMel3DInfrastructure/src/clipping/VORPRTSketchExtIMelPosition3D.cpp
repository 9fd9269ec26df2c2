#include "VORPRTSketchExtIMelPosition3D.h"

#include "VORISpecAttrAccess.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VORPRTSketchExtIMelPosition3D, CodeExtension, VORIMelPosition3D, "PRTSketch")
VOR_REGISTER_BOA(0061, VORIMelPosition3D, VORPRTSketchExtIMelPosition3D)

HRESULT VORPRTSketchExtIMelPosition3D::GetPositionPlane(VORMathPlane*& oPlane) {
  VORISpecAttrAccess_var access(GetImpl());
  if (!access) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecAttrKey_var key;
  key.Attach(access->GetAttrKey("AbsoluteAxis"));
  if (!key) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var axis;
  access->GetSpecObject(key, axis);
  if (!axis) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMelPosition3D_var position(axis);
  if (!position) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return position->GetPositionPlane(oPlane);
}

HRESULT VORPRTSketchExtIMelPosition3D::SetPositionPlane(const VORMathPlane&) { return E_NOTIMPL; }
