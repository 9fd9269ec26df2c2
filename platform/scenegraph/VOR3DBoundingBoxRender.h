// A render that draws nothing on screen and accumulates the 3D box of what reaches it, under a starting
// transformation. BoundConstraint 0 bounds 3D points only; 1 bounds the 2D polygons as well.
#pragma once
#include "VORMathTransformation.h"
#include "VORRender.h"

class VOR_EXPORT VOR3DBoundingBoxRender : public VORRender {
 public:
  // iDrawHidden: hidden reps count too.
  VOR3DBoundingBoxRender(VORSupport& iSupport, const VORMathTransformation& iTransformation, int iBoundConstraint,
                         bool iDrawHidden);
  ~VOR3DBoundingBoxRender() override;

  // The corners of the box drawn so far; answers 0 and leaves them when nothing was drawn.
  int GetBoundingBox(VORMathPointf& oMin, VORMathPointf& oMax) const;
  int GetBoundConstraint() const { return _constraint; }

  void ImmediateDrawPoints(const VORMathPointf* iPoints, int iCount) override;
  void ImmediateDraw2DPolygon(const float* iXY, int iCount, int iFlags, int iMode, const int* iIndices1,
                              const int* iIndices2, const int* iIndices3, int iIndexCount) override;

 private:
  void _Accumulate(const VORMathPoint& iPoint);
  int _constraint;
  bool _any = false;
  VORMathPointf _min;
  VORMathPointf _max;
};
