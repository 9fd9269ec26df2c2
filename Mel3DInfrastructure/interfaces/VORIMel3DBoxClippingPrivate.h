// Private services of a box clipping: the box, its activation and the description feature that stores them.
#pragma once
#include "VORClassMacros.h"
#include "VORIMel3DBoxClipping.h"

extern VOR_EXPORT const IID IID_VORIMel3DBoxClippingPrivate;

class VOR_EXPORT VORIMel3DBoxClippingPrivate : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DBoxClippingPrivate)
 public:
  virtual HRESULT SetBoxObject(const VORMathPoint& iOrigin, const VORMathPoint& iFirstCorner,
                               const VORMathPoint& iSecondCorner, const VORMathPoint& iThirdCorner,
                               VORIMel3DBoxClipping::VORMel3DBoxClippingType iType) = 0;
  virtual HRESULT SetBoxActivation(bool iActive) = 0;
  virtual bool GetBoxActivation() = 0;
  virtual HRESULT GetBoxObjectDescription(VORBaseUnknown_var& oDescription) = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DBoxClippingPrivate)
