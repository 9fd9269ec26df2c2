// The cutting plane of a layout view of the sample host: none until the host places one.
#pragma once
#include "VORPlxCuttingPlaneAdapter.h"

class VOR_EXPORT VORHostViewCuttingPlane : public VORPlxCuttingPlaneAdapter {
  VOR_DECLARE_CLASS(VORHostViewCuttingPlane)
 public:
  bool HasCuttingPlane() override { return _placed; }
  VORMathTransformation GetCuttingPlaneTransformation() override { return _placement; }
  // Places the cutting plane where the transformation carries the default plane.
  void Place(const VORMathTransformation& iPlacement) { _placement = iPlacement, _placed = true; }
  void Remove() { _placed = false; }
  static VORHostViewCuttingPlane* Of(const VORBaseUnknown* iView);

 private:
  VORMathTransformation _placement;
  bool _placed = false;
};
