/*
 * Lets a bounding box render measure 2D reps by drawing each one's bounding rectangle as a polygon
 * and by lifting 2D placements into 3D.
 */
#include "VORMel2DRepBoundingBoxRender.h"

#include "VOR2DRep.h"

VORMel2DRepBoundingBoxRender::~VORMel2DRepBoundingBoxRender() = default;

int VORMel2DRepBoundingBoxRender::DrawRepresentation(VORRep& iRep, int iInheritance, void*& ioData) {
  // Whatever is not a 2D rep is measured by the base class.
  if (!iRep.IsAKindOf("VOR2DRep")) return VOR3DBoundingBoxRender::DrawRepresentation(iRep, iInheritance, ioData);
  const VOR2DBoundingBox box = static_cast<VOR2DRep&>(iRep).GetBoundingElement();
  // An empty 2D rep bounds nothing; its limits would otherwise make a rectangle out of nothing.
  if (box.IsEmpty()) return 0;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  box.GetParameter(xmin, xmax, ymin, ymax);
  // The corners go around the rectangle in order; swapping two would make its edges cross.
  const float points[8] = {xmin, ymin, xmax, ymin, xmax, ymax, xmin, ymax};
  ImmediateDraw2DPolygon(points, 4, 0, 0, nullptr, nullptr, nullptr, 0);
  return 0;
}

VORRender& VORMel2DRepBoundingBoxRender::PushMatrix(const VOR3x3Matrix& iMatrix) {
  float u[2], v[2], o[2];
  iMatrix.GetComponents(u, v, o);
  // A point (x, y, 0) goes to x*u + y*v + o and z is kept: with unit axes and o = (5, 2), the
  // point (1, 0, 0) lands on (6, 2, 0).
  const VOR4x4Matrix placement(VORMathVector(u[0], u[1], 0), VORMathVector(v[0], v[1], 0), VORMathVector(0, 0, 1),
                               VORMathVector(o[0], o[1], 0));
  VOR3DBoundingBoxRender::PushMatrix(placement);
  if (!GetMatrixOverride()) SetMatrix(placement * GetMatrix());
  return *this;
}
