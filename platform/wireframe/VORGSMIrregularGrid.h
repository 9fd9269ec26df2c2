// The platform's irregular grid of a working support, over an axis system and through points given at creation.
#pragma once
#include "VORIGSMIrregularGrid.h"

class VOR_EXPORT VORGSMIrregularGrid : public VORIGSMIrregularGrid {
  VOR_DECLARE_CLASS(VORGSMIrregularGrid)
 public:
  static VORBaseUnknown_var Create(const VORMathPoint& iOrigin, const VORMathVector& iFirstDirection,
                                   const VORMathVector& iSecondDirection,
                                   const std::vector<VORMathPoint>& iPoints = {});
  HRESULT GetAxisSystem(VORMathPoint& oOrigin, VORMathVector& oFirstDirection,
                        VORMathVector& oSecondDirection) override;
  HRESULT GetPoints(std::vector<VORMathPoint>& oPoints) override;

 private:
  VORMathPoint _origin;
  VORMathVector _first{1, 0, 0}, _second{0, 1, 0};
  std::vector<VORMathPoint> _points;
};
