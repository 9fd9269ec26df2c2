// A sketch: a plane given by its absolute axis, holding 2D geometry in that plane.
#pragma once
#include "VORI2DWFGeometry.h"

class VOR_EXPORT VORISketch : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORISketch)
 public:
  // The axis: origin, first (H) and second (V) direction, in model space.
  virtual HRESULT GetAbsolutAxisData(double oOrigin[3], double oFirst[3], double oSecond[3]) = 0;
  virtual HRESULT SetAbsolutAxisData(const double iOrigin[3], const double iFirst[3], const double iSecond[3]) = 0;
  // Its components answering the named interface ("VORI2DWFGeometry" for all of them), in sketch order.
  virtual HRESULT GetComponents(const char* iInterfaceName, VORListValVORI2DWFGeometry_var& oComponents) = 0;
};
VOR_DECLARE_HANDLE(VORISketch)
