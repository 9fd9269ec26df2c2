// The stored description of a clipping box: four points (an origin and its three adjacent corners), a clipping
// type and a flag.
#pragma once
#include "VORClassMacros.h"
#include "VORIMel3DBoxClipping.h"
#include "VORMathPoint.h"

extern VOR_EXPORT const IID IID_VORIMel3DClippingBoxObjectDescription;

class VOR_EXPORT VORIMel3DClippingBoxObjectDescription : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClippingBoxObjectDescription)
 public:
  virtual HRESULT SetBox(const VORMathPoint& iP0, const VORMathPoint& iP1, const VORMathPoint& iP2,
                         const VORMathPoint& iP3) = 0;
  // E_FAIL with four zero points unless exactly 12 coordinates are stored.
  virtual HRESULT GetBox(VORMathPoint& oP0, VORMathPoint& oP1, VORMathPoint& oP2, VORMathPoint& oP3) = 0;
  virtual HRESULT SetClippingType(VORIMel3DBoxClipping::VORMel3DBoxClippingType iType) = 0;
  virtual HRESULT GetClippingType(VORIMel3DBoxClipping::VORMel3DBoxClippingType& oType) = 0;
  virtual HRESULT SetIsBreakOut(bool iFlag) = 0;
  virtual bool GetIsBreakOut() = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DClippingBoxObjectDescription)
