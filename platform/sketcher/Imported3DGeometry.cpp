/*
 * Answers the two ends given at construction, either as plain values or wrapped in point objects
 * made on request.
 */
#include "Imported3DGeometry.h"

#include "VORSkm2DPointValue.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(Imported3DGeometry, Implementation, VORI2DImportedGeometry)

HRESULT Imported3DGeometry::GetStartPoint(VORI2DPoint_var& oPoint) {
  // When Create gives nothing, oPoint ends up null and has lost its former point.
  oPoint = VORSkm2DPointValue::Create(_start);
  return oPoint ? S_OK : E_FAIL;
}

HRESULT Imported3DGeometry::GetEndPoint(VORI2DPoint_var& oPoint) {
  oPoint = VORSkm2DPointValue::Create(_end);
  return oPoint ? S_OK : E_FAIL;
}

HRESULT Imported3DGeometry::GetEndPoints(VORMathPoint2D& oStart, VORMathPoint2D& oEnd) {
  oStart = _start, oEnd = _end;
  return S_OK;
}
