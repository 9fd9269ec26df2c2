/*
 * Stores an affine or projective matrix as sixteen doubles and applies it to points written as row
 * vectors. Element (row, column) sits at 4 * row + column, and the constructors, the product and
 * Transform all depend on that layout.
 */
#include "VOR4x4Matrix.h"

VOR4x4Matrix::VOR4x4Matrix() : _m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

VOR4x4Matrix::VOR4x4Matrix(const VORMathVector& iX, const VORMathVector& iY, const VORMathVector& iZ,
                           const VORMathVector& iTranslation)
    : _m{iX.x, iX.y, iX.z, 0, iY.x, iY.y, iY.z, 0, iZ.x, iZ.y, iZ.z, 0, iTranslation.x, iTranslation.y, iTranslation.z, 1} {}

VOR4x4Matrix::VOR4x4Matrix(const double iElements[16]) { SetElements(iElements); }

VOR4x4Matrix VOR4x4Matrix::FromTransformation(const VORMathTransformation& iTransformation) {
  // The images of the axes are the columns of the linear part.
  const VORMath3x3Matrix& m = iTransformation.GetMatrix();
  // The columns become rows here, because this class multiplies the point from the left.
  return VOR4x4Matrix(m.GetColumn(1), m.GetColumn(2), m.GetColumn(3), iTransformation.GetTranslation());
}

void VOR4x4Matrix::GetMatrix(double oElements[16]) const {
  for (int i = 0; i < 16; ++i) oElements[i] = _m[i];
}

void VOR4x4Matrix::SetElements(const double iElements[16]) {
  for (int i = 0; i < 16; ++i) _m[i] = iElements[i];
}

double VOR4x4Matrix::GetElement(int iRow, int iColumn) const {
  if (iRow < 0 || iRow > 3 || iColumn < 0 || iColumn > 3) return 0.0;
  return _m[4 * iRow + iColumn];
}

VORMathPoint VOR4x4Matrix::Transform(const VORMathPoint& iPoint) const {
  double p[4] = {iPoint.x, iPoint.y, iPoint.z, 1.0};
  double r[4] = {0, 0, 0, 0};
  // With the identity axes and a translation of (10, 0, 0), the point (1, 2, 3) becomes (11, 2,
  // 3), with w equal to 1.
  for (int j = 0; j < 4; ++j)
    for (int k = 0; k < 4; ++k) r[j] += p[k] * _m[4 * k + j];
  // Affine matrices keep w at 1; a projective one is brought back to it.
  if (r[3] != 1.0 && r[3] != 0.0) return {r[0] / r[3], r[1] / r[3], r[2] / r[3]};
  // Reached with w at 1, or at 0, where no division is possible.
  return {r[0], r[1], r[2]};
}

bool VOR4x4Matrix::IsIdentity() const { return *this == VOR4x4Matrix(); }

// The left matrix acts first: a scale by 2 times a move of 10 in x takes x = 1 to 12, while the
// opposite order gives 22.
VOR4x4Matrix operator*(const VOR4x4Matrix& iA, const VOR4x4Matrix& iB) {
  double r[16] = {};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (int k = 0; k < 4; ++k) r[4 * i + j] += iA._m[4 * i + k] * iB._m[4 * k + j];
  return VOR4x4Matrix(r);
}

// Exact comparison with no tolerance, so a matrix that is off the identity by a rounding error is
// not IsIdentity, and one holding a NaN does not equal itself.
bool operator==(const VOR4x4Matrix& iA, const VOR4x4Matrix& iB) {
  for (int i = 0; i < 16; ++i)
    if (iA._m[i] != iB._m[i]) return false;
  return true;
}
