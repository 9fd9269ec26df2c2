// An edge of a sketch domain: its mathematical curve (a line segment or a circle) and the points of its two
// vertices.
#pragma once
#include <vector>

#include "VORMath2D.h"

class VOR_EXPORT VOREdge {
 public:
  static VOREdge Line(const VORMathPoint2D& iStart, const VORMathPoint2D& iEnd);
  static VOREdge Circle(const VORMathPoint2D& iCenter, double iRadius);
  // Any other bounded curve, known by its ends only.
  static VOREdge Curve(const VORMathPoint2D& iStart, const VORMathPoint2D& iEnd);

  // The class name of the edge's mathematical curve: "VORMathLine", "VORMathCircle" or "VORMathCurve".
  const char* GetCurveClassName() const;
  const VORMathCircle& GetCircle() const { return _circle; }
  // The point of vertex 1 or 2; false when the vertex has none (a circle's vertices, coordinates not finite).
  bool GetVertexPoint(int iVertex, VORMathPoint2D& oPoint) const;

 private:
  enum Kind { LineKind, CircleKind, CurveKind };
  Kind _kind = CurveKind;
  VORMathPoint2D _start;
  VORMathPoint2D _end;
  VORMathCircle _circle;
};

// The edges of a domain, owned by the domain.
typedef std::vector<const VOREdge*> VORListPtrVOREdge;
