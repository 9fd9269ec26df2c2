// The 3D position of a sample host view: its view plane, kept in the view's "ViewPlaneData" attribute.
#pragma once
#include "VORIMelPosition3D.h"

class VOR_EXPORT VORHostViewPosition3D : public VORIMelPosition3D {
  VOR_DECLARE_CLASS(VORHostViewPosition3D)
 public:
  VORHostViewPosition3D();
  ~VORHostViewPosition3D() override;
  // E_FAIL and no plane when the stored plane is missing or is no plane.
  HRESULT GetPositionPlane(VORMathPlane*& oPlane) override;
  // E_INVALIDARG for a plane that is not valid.
  HRESULT SetPositionPlane(const VORMathPlane& iPlane) override;
};
