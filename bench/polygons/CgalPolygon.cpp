/*
 * Copies coordinate pairs into CGAL points once, then runs the simplicity test on them, with the
 * CGAL types confined to this source.
 */
#include "CgalPolygon.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2_algorithms.h>

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

struct CgalPolygon::Points {
  std::vector<Kernel::Point_2> points;
};

CgalPolygon::CgalPolygon(const std::vector<double>& iCoordinates) : _points(std::make_unique<Points>()) {
  // A trailing x without its y is dropped, and an empty vector gives no points.
  for (std::size_t i = 0; i + 1 < iCoordinates.size(); i += 2)
    _points->points.emplace_back(iCoordinates[i], iCoordinates[i + 1]);
}

// Defined here because unique_ptr needs the complete Points to delete it.
CgalPolygon::~CgalPolygon() = default;

bool CgalPolygon::IsSimple() const {
  return CGAL::is_simple_2(_points->points.begin(), _points->points.end(), Kernel());
}
