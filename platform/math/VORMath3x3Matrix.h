// 3x3 matrices of doubles; the axis matrices of the layout are isometries whose columns are directions.
#pragma once
#include "VORMathVector.h"

class VOR_EXPORT VORMath3x3Matrix {
 public:
  // The identity.
  constexpr VORMath3x3Matrix() : _c{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}} {}
  // Row by row.
  constexpr VORMath3x3Matrix(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                             double a32, double a33)
      : _c{{a11, a12, a13}, {a21, a22, a23}, {a31, a32, a33}} {}
  // From its three columns.
  VORMath3x3Matrix(const VORMathVector& iColumn1, const VORMathVector& iColumn2, const VORMathVector& iColumn3)
      : _c{{iColumn1.x, iColumn2.x, iColumn3.x}, {iColumn1.y, iColumn2.y, iColumn3.y}, {iColumn1.z, iColumn2.z, iColumn3.z}} {}

  // Rows and columns from 1 to 3; anything else reads 0 and writes nothing.
  double GetCoef(int iRow, int iColumn) const {
    return Valid(iRow, iColumn) ? _c[iRow - 1][iColumn - 1] : 0.0;
  }
  void SetCoef(int iRow, int iColumn, double iValue) {
    if (Valid(iRow, iColumn)) _c[iRow - 1][iColumn - 1] = iValue;
  }
  VORMathVector GetColumn(int iColumn) const { return {GetCoef(1, iColumn), GetCoef(2, iColumn), GetCoef(3, iColumn)}; }
  void SetColumn(int iColumn, const VORMathVector& iValue) {
    SetCoef(1, iColumn, iValue.x), SetCoef(2, iColumn, iValue.y), SetCoef(3, iColumn, iValue.z);
  }
  VORMathVector GetRow(int iRow) const { return {GetCoef(iRow, 1), GetCoef(iRow, 2), GetCoef(iRow, 3)}; }

  double Determinant() const {
    return _c[0][0] * (_c[1][1] * _c[2][2] - _c[1][2] * _c[2][1]) - _c[0][1] * (_c[1][0] * _c[2][2] - _c[1][2] * _c[2][0]) +
           _c[0][2] * (_c[1][0] * _c[2][1] - _c[1][1] * _c[2][0]);
  }
  VORMath3x3Matrix Transpose() const {
    return {_c[0][0], _c[1][0], _c[2][0], _c[0][1], _c[1][1], _c[2][1], _c[0][2], _c[1][2], _c[2][2]};
  }
  // Answers -1 (and leaves oInverse) for a singular matrix.
  int Inverse(VORMath3x3Matrix& oInverse) const;
  // Columns of length 1 and orthogonal to each other, within the tolerance (direct or not).
  bool IsIsometry(double iTolerance = 1e-9) const;
  // An isometry that keeps the orientation: no mirror.
  bool IsRotation(double iTolerance = 1e-9) const { return IsIsometry(iTolerance) && Determinant() > 0; }
  bool IsIdentity(double iTolerance = 0.0) const;
  bool IsFinite() const;

  friend VORMathVector operator*(const VORMath3x3Matrix& m, const VORMathVector& v) {
    return {m._c[0][0] * v.x + m._c[0][1] * v.y + m._c[0][2] * v.z, m._c[1][0] * v.x + m._c[1][1] * v.y + m._c[1][2] * v.z,
            m._c[2][0] * v.x + m._c[2][1] * v.y + m._c[2][2] * v.z};
  }
  friend VORMath3x3Matrix operator*(const VORMath3x3Matrix& a, const VORMath3x3Matrix& b) {
    VORMath3x3Matrix r(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) r._c[i][j] += a._c[i][k] * b._c[k][j];
    return r;
  }
  friend bool operator==(const VORMath3x3Matrix& a, const VORMath3x3Matrix& b) {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (a._c[i][j] != b._c[i][j]) return false;
    return true;
  }

 private:
  static bool Valid(int iRow, int iColumn) { return iRow >= 1 && iRow <= 3 && iColumn >= 1 && iColumn <= 3; }
  double _c[3][3];
};
