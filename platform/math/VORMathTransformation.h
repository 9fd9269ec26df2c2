// An affine transformation of 3D space: x -> M x + T.
#pragma once
#include "VORMath3x3Matrix.h"
#include "VORMathLine.h"
#include "VORMathPlane.h"

class VOR_EXPORT VORMathTransformation {
 public:
  VORMathTransformation() = default;
  VORMathTransformation(const VORMath3x3Matrix& iMatrix, const VORMathVector& iTranslation)
      : _matrix(iMatrix), _translation(iTranslation) {}
  static VORMathTransformation Translation(const VORMathVector& iVector) { return {VORMath3x3Matrix(), iVector}; }
  // Rotation by an angle (radians, right-handed) around an axis through a point.
  static VORMathTransformation Rotation(const VORMathPoint& iPoint, const VORMathVector& iAxis, double iAngle);

  const VORMath3x3Matrix& GetMatrix() const { return _matrix; }
  const VORMathVector& GetTranslation() const { return _translation; }
  // The nine coefficients of the matrix row by row, then the translation.
  void GetCoefficients(double oCoefficients[12]) const;
  void SetCoefficients(const double iCoefficients[12]);

  // Becomes the transformation that carries the canonical frame (O, I, J, K) onto the axis system.
  void SetFromOIJKToAxis(const VORMathAxis& iAxis) {
    _matrix = VORMath3x3Matrix(iAxis.GetFirstDirection(), iAxis.GetSecondDirection(), iAxis.GetThirdDirection());
    _translation = {iAxis.GetOrigin().x, iAxis.GetOrigin().y, iAxis.GetOrigin().z};
  }
  bool IsIdentity(double iTolerance = 0.0) const {
    return _matrix.IsIdentity(iTolerance) && _translation.GetNorm() <= iTolerance;
  }
  // Answers -1 (and leaves oInverse) when the matrix is singular.
  int Inverse(VORMathTransformation& oInverse) const;

  VORMathPoint operator*(const VORMathPoint& iPoint) const {
    VORMathVector v = _matrix * VORMathVector(iPoint.x, iPoint.y, iPoint.z) + _translation;
    return {v.x, v.y, v.z};
  }
  // Vectors are moved by the matrix only.
  VORMathVector operator*(const VORMathVector& iVector) const { return _matrix * iVector; }
  VORMathTransformation operator*(const VORMathTransformation& iOther) const {
    return {_matrix * iOther._matrix, _matrix * iOther._translation + _translation};
  }
  VORMathPlane ApplyToPlane(const VORMathPlane& iPlane) const {
    return VORMathPlane(*this * iPlane.GetOrigin(), *this * iPlane.GetFirstDirection(), *this * iPlane.GetSecondDirection());
  }
  // The image of the plane that keeps its sides: the normal of the result points to the image of the side the
  // plane's normal points to, also under a mirror (where the images of U and V alone would turn it over).
  VORMathPlane operator*(const VORMathPlane& iPlane) const {
    VORMathVector v = *this * iPlane.GetSecondDirection();
    if (_matrix.Determinant() < 0.0) v = -v;
    return VORMathPlane(*this * iPlane.GetOrigin(), *this * iPlane.GetFirstDirection(), v);
  }

 private:
  VORMath3x3Matrix _matrix;
  VORMathVector _translation{0, 0, 0};
};
