// A polygon held in CGAL's own points, so that timing its simplicity test times nothing else.
#pragma once
#include <memory>
#include <vector>

class CgalPolygon {
 public:
  // The coordinates in pairs: x then y of each vertex.
  explicit CgalPolygon(const std::vector<double>& iCoordinates);
  ~CgalPolygon();
  // CGAL's is_simple_2 over the vertices, with exact predicates.
  bool IsSimple() const;

 private:
  struct Points;
  std::unique_ptr<Points> _points;
};
