// A point of a sketch handed out by value: the end of a curve, made on request.
#pragma once
#include "VORI2DPoint.h"
#include "VORMath2D.h"

class VOR_EXPORT VORSkm2DPointValue : public VORI2DPoint {
  VOR_DECLARE_CLASS(VORSkm2DPointValue)
 public:
  explicit VORSkm2DPointValue(const VORMathPoint2D& iPoint = VORMathPoint2D()) : _point(iPoint) {}
  static VORI2DPoint_var Create(const VORMathPoint2D& iPoint);
  HRESULT GetPointData(double oCoord[2]) override;

 private:
  VORMathPoint2D _point;
};
