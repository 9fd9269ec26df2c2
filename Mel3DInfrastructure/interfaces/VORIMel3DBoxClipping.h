// Box clipping of a host object: a box of four points and its activation.
#pragma once
#include "VORClassMacros.h"
#include "VORMathPoint.h"

extern VOR_EXPORT const IID IID_VORIMel3DBoxClipping;

class VOR_EXPORT VORIMel3DBoxClipping : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DBoxClipping)
 public:
  // 0 a closed box of six planes, 1 two planes, 2 one plane.
  enum VORMel3DBoxClippingType : int { ClosedBox = 0, TwoPlanes = 1, OnePlane = 2 };

  // The box origin and its three adjacent corners, and how many of its faces clip.
  virtual HRESULT SetBoxObject(const VORMathPoint& iOrigin, const VORMathPoint& iFirstCorner,
                               const VORMathPoint& iSecondCorner, const VORMathPoint& iThirdCorner,
                               VORMel3DBoxClippingType iType) = 0;
  virtual HRESULT GetBoxObject(VORMathPoint& oOrigin, VORMathPoint& oFirstCorner, VORMathPoint& oSecondCorner,
                               VORMathPoint& oThirdCorner, VORMel3DBoxClippingType& oType) = 0;
  virtual HRESULT SetBoxActivation(bool iActive) = 0;
  virtual bool GetBoxActivation() = 0;
  // Whether the host draws the outline of the box; the host's own affair.
  virtual HRESULT SetBoxOutlineShown(bool iShown) = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DBoxClipping)
