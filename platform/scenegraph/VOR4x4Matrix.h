// Homogeneous 4x4 matrix of the scene graph, 16 doubles row by row. Points are row vectors carried to p * M:
// rows 1 to 3 are the images of the three axes, row 4 the translation, so Local * Parent applies Local first.
#pragma once
#include "VORMathPoint.h"
#include "VORMathTransformation.h"

class VOR_EXPORT VOR4x4Matrix {
 public:
  // The identity.
  VOR4x4Matrix();
  // From the images of the three axes and the translation; the fourth column is (0, 0, 0, 1).
  VOR4x4Matrix(const VORMathVector& iX, const VORMathVector& iY, const VORMathVector& iZ,
               const VORMathVector& iTranslation);
  // The sixteen elements row by row, as GetMatrix gives them.
  explicit VOR4x4Matrix(const double iElements[16]);
  // The matrix that carries points as the transformation does.
  static VOR4x4Matrix FromTransformation(const VORMathTransformation& iTransformation);

  // The sixteen elements row by row; SetElements takes them in the same order.
  void GetMatrix(double oElements[16]) const;
  void SetElements(const double iElements[16]);
  // Rows and columns from 0 to 3; anything else reads 0.
  double GetElement(int iRow, int iColumn) const;

  VORMathPoint Transform(const VORMathPoint& iPoint) const;
  bool IsIdentity() const;

  friend VOR_EXPORT VOR4x4Matrix operator*(const VOR4x4Matrix& iA, const VOR4x4Matrix& iB);
  friend VOR_EXPORT bool operator==(const VOR4x4Matrix& iA, const VOR4x4Matrix& iB);

 private:
  double _m[16];
};
