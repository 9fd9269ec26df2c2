// The 3D position of every sketch feature: the position plane of the sketch's absolute axis.
#pragma once
#include "VORIMelPosition3D.h"

class VORPRTSketchExtIMelPosition3D : public VORIMelPosition3D {
  VOR_DECLARE_CLASS(VORPRTSketchExtIMelPosition3D)
 public:
  // The absolute axis's answer, its new plane included; E_UNEXPECTED, the pointer as it was, without an axis.
  HRESULT GetPositionPlane(VORMathPlane*& oPlane) override;
  // The position follows the axis: a sketch is moved through its axis, not here.
  HRESULT SetPositionPlane(const VORMathPlane& iPlane) override;
};
