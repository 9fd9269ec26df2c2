/*
 * Wraps a copy of a 2D point in an object of its own, so that a computed position can be handed
 * out as VORI2DPoint.
 */
#include "VORSkm2DPointValue.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORSkm2DPointValue, Implementation, VORI2DPoint)

VORI2DPoint_var VORSkm2DPointValue::Create(const VORMathPoint2D& iPoint) {
  VORI2DPoint_var point;
  // A failed allocation gives a null handle instead of an exception.
  point.Attach(new (std::nothrow) VORSkm2DPointValue(iPoint));
  return point;
}

HRESULT VORSkm2DPointValue::GetPointData(double oCoord[2]) {
  if (!oCoord) return E_FAIL;
  _point.GetCoord(oCoord);
  return S_OK;
}
