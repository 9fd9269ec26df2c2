/*
 * Inverts the matrix and tests its properties, each test stopping at the first coefficient or
 * column that fails.
 */
#include "VORMath3x3Matrix.h"

int VORMath3x3Matrix::Inverse(VORMath3x3Matrix& oInverse) const {
  double det = Determinant();
  // The finite test is needed because a NaN determinant would pass the comparison with epsilon.
  if (!std::isfinite(det) || std::fabs(det) <= VORMathEpsilon) return -1;
  const auto& c = _c;
  // The cofactors, transposed and divided by the determinant, fill a temporary first, so oInverse
  // may be this same matrix.
  oInverse = VORMath3x3Matrix(
      (c[1][1] * c[2][2] - c[1][2] * c[2][1]) / det, (c[0][2] * c[2][1] - c[0][1] * c[2][2]) / det,
      (c[0][1] * c[1][2] - c[0][2] * c[1][1]) / det, (c[1][2] * c[2][0] - c[1][0] * c[2][2]) / det,
      (c[0][0] * c[2][2] - c[0][2] * c[2][0]) / det, (c[0][2] * c[1][0] - c[0][0] * c[1][2]) / det,
      (c[1][0] * c[2][1] - c[1][1] * c[2][0]) / det, (c[0][1] * c[2][0] - c[0][0] * c[2][1]) / det,
      (c[0][0] * c[1][1] - c[0][1] * c[1][0]) / det);
  return 0;
}

bool VORMath3x3Matrix::IsIsometry(double iTolerance) const {
  // A NaN would slip through the "greater than" tests below, so it is refused here.
  if (!IsFinite()) return false;
  for (int i = 1; i <= 3; ++i) {
    VORMathVector a = GetColumn(i);
    if (std::fabs(a.GetNorm() - 1.0) > iTolerance) return false;
    // Starting at i + 1 checks the column pairs 1-2, 1-3 and 2-3 once each.
    for (int j = i + 1; j <= 3; ++j)
      if (std::fabs(a * GetColumn(j)) > iTolerance) return false;
  }
  return true;
}

bool VORMath3x3Matrix::IsIdentity(double iTolerance) const {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!(std::fabs(_c[i][j] - (i == j ? 1.0 : 0.0)) <= iTolerance)) return false;
  return true;
}

bool VORMath3x3Matrix::IsFinite() const {
  for (const auto& row : _c)
    for (double v : row)
      if (!std::isfinite(v)) return false;
  return true;
}
