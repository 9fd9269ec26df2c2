// Geometry that a sketch takes from outside itself (projected 3D edges): a curve known by its ends. The
// sketcher's checks tell it apart by its class name.
#pragma once
#include "VORI2DImportedGeometry.h"

class VOR_EXPORT Imported3DGeometry : public VORI2DImportedGeometry {
  VOR_DECLARE_CLASS(Imported3DGeometry)
 public:
  Imported3DGeometry() = default;
  Imported3DGeometry(const VORMathPoint2D& iStart, const VORMathPoint2D& iEnd) : _start(iStart), _end(iEnd) {}
  HRESULT GetStartPoint(VORI2DPoint_var& oPoint) override;
  HRESULT GetEndPoint(VORI2DPoint_var& oPoint) override;
  HRESULT GetEndPoints(VORMathPoint2D& oStart, VORMathPoint2D& oEnd) override;

 private:
  VORMathPoint2D _start;
  VORMathPoint2D _end;
};
