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

template <class T>
class TIEVORIMel3DBoxClipping : public VORIMel3DBoxClipping {
  VOR_TIE_BODY(VORIMel3DBoxClipping, TIEKind)
  HRESULT SetBoxObject(const VORMathPoint& i0, const VORMathPoint& i1, const VORMathPoint& i2, const VORMathPoint& i3,
                       VORMel3DBoxClippingType iType) override {
    return _Impl()->SetBoxObject(i0, i1, i2, i3, iType);
  }
  HRESULT GetBoxObject(VORMathPoint& o0, VORMathPoint& o1, VORMathPoint& o2, VORMathPoint& o3,
                       VORMel3DBoxClippingType& oType) override {
    return _Impl()->GetBoxObject(o0, o1, o2, o3, oType);
  }
  HRESULT SetBoxActivation(bool i) override { return _Impl()->SetBoxActivation(i); }
  bool GetBoxActivation() override { return _Impl()->GetBoxActivation(); }
  HRESULT SetBoxOutlineShown(bool i) override { return _Impl()->SetBoxOutlineShown(i); }
};
