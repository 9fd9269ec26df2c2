// Private services of a box clipping: the box, its activation and the description feature that stores them.
#pragma once
#include "VORClassMacros.h"
#include "VORIMel3DBoxClipping.h"

extern VOR_EXPORT const IID IID_VORIMel3DBoxClippingPrivate;

// Has no getter for the box's points, unlike VORIMel3DBoxClipping: the stored box is reached
// through GetBoxObjectDescription.
class VOR_EXPORT VORIMel3DBoxClippingPrivate : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DBoxClippingPrivate)
 public:
  // The three corners are positions, not edge vectors. A box at (1, 1, 1) with sides 2, 3 and 4
  // along the axes is given as (1, 1, 1), (3, 1, 1), (1, 4, 1) and (1, 1, 5).
  virtual HRESULT SetBoxObject(const VORMathPoint& iOrigin, const VORMathPoint& iFirstCorner,
                               const VORMathPoint& iSecondCorner, const VORMathPoint& iThirdCorner,
                               VORIMel3DBoxClipping::VORMel3DBoxClippingType iType) = 0;
  virtual HRESULT SetBoxActivation(bool iActive) = 0;
  virtual bool GetBoxActivation() = 0;
  virtual HRESULT GetBoxObjectDescription(VORBaseUnknown_var& oDescription) = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DBoxClippingPrivate)

template <class T>
class TIEVORIMel3DBoxClippingPrivate : public VORIMel3DBoxClippingPrivate {
  // Each call is forwarded unchanged to the implementation. A pure virtual method added to the
  // interface needs its forward here too, or the template stays abstract.
  VOR_TIE_BODY(VORIMel3DBoxClippingPrivate, TIEKind)
  HRESULT SetBoxObject(const VORMathPoint& i0, const VORMathPoint& i1, const VORMathPoint& i2, const VORMathPoint& i3,
                       VORIMel3DBoxClipping::VORMel3DBoxClippingType iType) override {
    return _Impl()->SetBoxObject(i0, i1, i2, i3, iType);
  }
  HRESULT SetBoxActivation(bool i) override { return _Impl()->SetBoxActivation(i); }
  bool GetBoxActivation() override { return _Impl()->GetBoxActivation(); }
  HRESULT GetBoxObjectDescription(VORBaseUnknown_var& o) override { return _Impl()->GetBoxObjectDescription(o); }
};
