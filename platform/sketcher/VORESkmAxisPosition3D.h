// The absolute axis features of sketches ("SketchAxis") give their 3D position plane.
#pragma once
#include "VORIMelPosition3D.h"

class VOR_EXPORT VORESkmAxisPosition3D : public VORIMelPosition3D {
  VOR_DECLARE_CLASS(VORESkmAxisPosition3D)
 public:
  // A new plane from the stored origin and directions; E_FAIL, the pointer as it was, when they cannot be read.
  HRESULT GetPositionPlane(VORMathPlane*& oPlane) override;
  HRESULT SetPositionPlane(const VORMathPlane& iPlane) override;
};
