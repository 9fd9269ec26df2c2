// The platform's cartesian grid of a working support over an axis system given at creation; a bounded grid
// (style 1) also has its direction flags, extents and start point.
#pragma once
#include "VORIGSMCartesianGrid.h"

class VOR_EXPORT VORGSMCartesianGrid : public VORIGSMCartesianGrid {
  VOR_DECLARE_CLASS(VORGSMCartesianGrid)
 public:
  static VORBaseUnknown_var Create(const VORMathPoint& iOrigin, const VORMathVector& iFirstDirection,
                                   const VORMathVector& iSecondDirection, int iStyle);
  // Bounds the grid: E_FAIL for an object that is not one of these grids.
  static HRESULT SetBounds(const VORBaseUnknown_var& iGrid, int iFirstFlag, int iSecondFlag, double iFirstExtent,
                           double iSecondExtent, const VORBaseUnknown_var& iStartPoint);

  int GetGridStyle() override { return _style; }
  HRESULT GetAxisSystem(VORMathPoint& oOrigin, VORMathVector& oFirstDirection,
                        VORMathVector& oSecondDirection) override;
  int GetFirstDirectionFlag() override { return _firstFlag; }
  int GetSecondDirectionFlag() override { return _secondFlag; }
  VORBaseUnknown_var GetFirstExtent() override { return _firstExtent; }
  VORBaseUnknown_var GetSecondExtent() override { return _secondExtent; }
  VORBaseUnknown_var GetStartPoint() override { return _startPoint; }

 private:
  VORMathPoint _origin;
  VORMathVector _first{1, 0, 0}, _second{0, 1, 0};
  int _style = 2;
  int _firstFlag = 1, _secondFlag = 1;
  VORBaseUnknown_var _firstExtent, _secondExtent, _startPoint;
};
