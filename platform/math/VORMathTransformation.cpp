/*
 * Builds rotations and inverses as a matrix and a translation, and copies the twelve coefficients
 * to and from a flat array. In each case the translation is worked out from the finished matrix or
 * read beside it, because the matrix is applied to a point first and the translation added
 * afterwards.
 */
#include "VORMathTransformation.h"

VORMathTransformation VORMathTransformation::Rotation(const VORMathPoint& iPoint, const VORMathVector& iAxis,
                                                      double iAngle) {
  VORMathVector k = iAxis;
  // An axis too short to normalise gives the default transformation, with no error reported.
  if (k.Normalize() != 0) return {};
  double c = std::cos(iAngle), s = std::sin(iAngle), t = 1.0 - c;
  VORMath3x3Matrix m(t * k.x * k.x + c, t * k.x * k.y - s * k.z, t * k.x * k.z + s * k.y,
                     t * k.x * k.y + s * k.z, t * k.y * k.y + c, t * k.y * k.z - s * k.x,
                     t * k.x * k.z - s * k.y, t * k.y * k.z + s * k.x, t * k.z * k.z + c);
  VORMathVector p(iPoint.x, iPoint.y, iPoint.z);
  // This translation keeps iPoint fixed, since m * p + (p - m * p) = p. For that quarter turn
  // through (1, 0, 0) it is (1, -1, 0).
  return {m, p - m * p};
}

void VORMathTransformation::GetCoefficients(double oCoefficients[12]) const {
  // Matrix positions count from 1 and the array from 0: row 2, column 3 lands in element 5.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) oCoefficients[3 * i + j] = _matrix.GetCoef(i + 1, j + 1);
  oCoefficients[9] = _translation.x, oCoefficients[10] = _translation.y, oCoefficients[11] = _translation.z;
}

void VORMathTransformation::SetCoefficients(const double iCoefficients[12]) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) _matrix.SetCoef(i + 1, j + 1, iCoefficients[3 * i + j]);
  _translation = {iCoefficients[9], iCoefficients[10], iCoefficients[11]};
}

int VORMathTransformation::Inverse(VORMathTransformation& oInverse) const {
  VORMath3x3Matrix inverse;
  if (_matrix.Inverse(inverse) != 0) return -1;
  // Solving y = M x + T for x gives the inverse matrix applied to y, minus the inverse matrix
  // applied to T.
  oInverse = VORMathTransformation(inverse, -(inverse * _translation));
  return 0;
}

void VORMathTransformation::SetFromOIJKToAxis(const VORMathAxis& iAxis) {
  const VORMathVector& i = iAxis.GetFirstDirection();
  const VORMathVector& j = iAxis.GetSecondDirection();
  const VORMathVector& k = iAxis.GetThirdDirection();
  const VORMathPoint& o = iAxis.GetOrigin();
  _matrix = VORMath3x3Matrix(i.x, j.x, k.x, i.y, j.y, k.y, i.z, j.z, k.z);
  _translation = VORMathVector(o.x, o.y, o.z);
}
