// The behaviour of a BoxObjectDescription feature: the clipping box of a 3D clipping, kept in its attributes.
#pragma once
#include "VORIMel3DClippingBoxObjectDescription.h"

class VOREMel3DClippingBoxObjectDescription : public VORIMel3DClippingBoxObjectDescription {
  VOR_DECLARE_CLASS(VOREMel3DClippingBoxObjectDescription)
 public:
  HRESULT SetBox(const VORMathPoint& iP0, const VORMathPoint& iP1, const VORMathPoint& iP2,
                 const VORMathPoint& iP3) override;
  HRESULT GetBox(VORMathPoint& oP0, VORMathPoint& oP1, VORMathPoint& oP2, VORMathPoint& oP3) override;
  HRESULT SetClippingType(VORIMel3DBoxClipping::VORMel3DBoxClippingType iType) override;
  HRESULT GetClippingType(VORIMel3DBoxClipping::VORMel3DBoxClippingType& oType) override;
  HRESULT SetIsBreakOut(bool iFlag) override;
  bool GetIsBreakOut() override;
};
