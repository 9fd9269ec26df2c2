#include "VORPlxCuttingPlaneAdapter.h"

#include "VORPlxClippingToolbox.h"

// Completed by host modules: the runtime never creates it and it stays out of the object dictionary.
VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPlxCuttingPlaneAdapter, Implementation, VORIMelCuttingPlane, "VORNull")

HRESULT VORPlxCuttingPlaneAdapter::GetCuttingPlane(VORMathPlane& oPlane) {
  if (!HasCuttingPlane()) return E_FAIL;
  const VORMathPlane placed = GetCuttingPlaneTransformation() * VORMathPlane();
  VORMathPlane cutting;
  const HRESULT rc = VORPlxClippingToolbox::GetPlane(placed, VORPlxClipPlaneCutting, 0.0, cutting);
  // A transformation the toolbox cannot use (a singular or non-finite one) is no plane either.
  if (FAILED(rc)) return E_FAIL;
  oPlane = cutting;
  return S_OK;
}
