/*
 * Grows an axis-aligned box around the points that reps send to the render. Both drawing entry
 * points hand each point to _Accumulate, which places it through the base render's matrix and
 * filters before it can widen the box. The box is not reset between walks, so a second walk adds
 * to the first.
 */
#include "VOR3DBoundingBoxRender.h"

#include <algorithm>
#include <cmath>

VOR3DBoundingBoxRender::VOR3DBoundingBoxRender(VORSupport& iSupport, const VORMathTransformation& iTransformation,
                                               int iBoundConstraint, bool iDrawHidden)
    : VORRender(iSupport), _constraint(iBoundConstraint) {
  SetMatrix(VOR4x4Matrix::FromTransformation(iTransformation));
  SetDrawHidden(iDrawHidden);
}

VOR3DBoundingBoxRender::~VOR3DBoundingBoxRender() = default;

int VOR3DBoundingBoxRender::GetBoundingBox(VORMathPointf& oMin, VORMathPointf& oMax) const {
  if (!_any) return 0;
  oMin = _min;
  oMax = _max;
  return 1;
}

void VOR3DBoundingBoxRender::_Accumulate(const VORMathPoint& iPoint) {
  VORMathPoint placed;
  if (!_Place(iPoint, placed)) return;
  // The finite test below comes after narrowing to single precision, so a coordinate that
  // overflows there is left out too.
  VORMathPointf p(placed);
  // A point that is not a number would make the box meaningless: it is not drawn.
  if (!p.IsFinite()) return;
  if (!_any) {
    _min = _max = p;
    _any = true;
    return;
  }
  _min.SetCoord(std::min(_min.x, p.x), std::min(_min.y, p.y), std::min(_min.z, p.z));
  _max.SetCoord(std::max(_max.x, p.x), std::max(_max.y, p.y), std::max(_max.z, p.z));
}

void VOR3DBoundingBoxRender::ImmediateDrawPoints(const VORMathPointf* iPoints, int iCount) {
  if (!iPoints) return;
  for (int i = 0; i < iCount; ++i) _Accumulate(VORMathPoint(iPoints[i]));
}

// Coordinates come in pairs: {1, 2, 3, 4} with a count of 2 gives (1, 2, 0) and (3, 4, 0).
void VOR3DBoundingBoxRender::ImmediateDraw2DPolygon(const float* iXY, int iCount, int, int, const int*, const int*,
                                                    const int*, int) {
  if (_constraint != 1 || !iXY) return;
  for (int i = 0; i < iCount; ++i) _Accumulate(VORMathPoint(iXY[2 * i], iXY[2 * i + 1], 0.0));
}
