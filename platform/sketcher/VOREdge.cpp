/*
 * Three factories fill only the fields their kind of edge uses, and the queries then answer
 * according to that kind.
 */
#include "VOREdge.h"

VOREdge VOREdge::Line(const VORMathPoint2D& iStart, const VORMathPoint2D& iEnd) {
  VOREdge edge;
  edge._kind = LineKind, edge._start = iStart, edge._end = iEnd;
  return edge;
}

VOREdge VOREdge::Circle(const VORMathPoint2D& iCenter, double iRadius) {
  VOREdge edge;
  edge._kind = CircleKind, edge._circle = VORMathCircle(iCenter, iRadius);
  return edge;
}

VOREdge VOREdge::Curve(const VORMathPoint2D& iStart, const VORMathPoint2D& iEnd) {
  VOREdge edge;
  // _kind is already CurveKind by its initialiser.
  edge._start = iStart, edge._end = iEnd;
  return edge;
}

const char* VOREdge::GetCurveClassName() const {
  switch (_kind) {
    case LineKind: return "VORMathLine";
    case CircleKind: return "VORMathCircle";
    case CurveKind: break;
  }
  return "VORMathCurve";
}

bool VOREdge::GetVertexPoint(int iVertex, VORMathPoint2D& oPoint) const {
  if (_kind == CircleKind || (iVertex != 1 && iVertex != 2)) return false;
  const VORMathPoint2D& point = iVertex == 1 ? _start : _end;
  // An end with a NaN or infinite coordinate counts as missing, and oPoint keeps its value.
  if (!point.IsFinite()) return false;
  oPoint = point;
  return true;
}
