#include "VOR2DPolygonGP.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2_algorithms.h>
#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>
#include <exception>
#include <new>
#include <utility>

#include "VORSceneGraphFaults.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VOR2DPolygonGP, Implementation, VORBaseUnknown)

namespace {

// Exact predicates on the given coordinates: no point is constructed, so every triangle has polygon vertices.
typedef CGAL::Exact_predicates_inexact_constructions_kernel Kernel;
typedef CGAL::Triangulation_vertex_base_with_info_2<int, Kernel> VertexBase;
typedef CGAL::Constrained_triangulation_face_base_2<Kernel> ConstrainedFace;
typedef CGAL::Triangulation_face_base_with_info_2<int, Kernel, ConstrainedFace> FaceBase;
typedef CGAL::Triangulation_data_structure_2<VertexBase, FaceBase> Structure;
typedef CGAL::Constrained_Delaunay_triangulation_2<Kernel, Structure, CGAL::No_constraint_intersection_tag> CDT;

std::vector<Kernel::Point_2> ToPoints(const float* iPoints, int iCount) {
  std::vector<Kernel::Point_2> points;
  points.reserve(static_cast<std::size_t>(iCount));
  for (int i = 0; i < iCount; ++i) points.emplace_back(iPoints[2 * i], iPoints[2 * i + 1]);
  return points;
}

// The points with the numbers given (from 1).
std::vector<Kernel::Point_2> ToPoints(const float* iPoints, const std::vector<int>& iNumbers) {
  std::vector<Kernel::Point_2> points;
  points.reserve(iNumbers.size());
  for (int number : iNumbers) points.emplace_back(iPoints[2 * (number - 1)], iPoints[2 * (number - 1) + 1]);
  return points;
}

bool Finite(const float* iPoints, int iCount) {
  for (int i = 0; i < 2 * iCount; ++i)
    if (!std::isfinite(iPoints[i])) return false;
  return true;
}

// Faces reached from outside across an odd number of constraints lie inside the polygon.
void MarkInside(CDT& ioCdt) {
  for (CDT::Face_handle face : ioCdt.all_face_handles()) face->info() = -1;
  std::vector<CDT::Face_handle> current{ioCdt.infinite_face()}, next;
  ioCdt.infinite_face()->info() = 0;
  for (int level = 0; !current.empty(); ++level) {
    while (!current.empty()) {
      CDT::Face_handle face = current.back();
      current.pop_back();
      for (int i = 0; i < 3; ++i) {
        CDT::Face_handle neighbour = face->neighbor(i);
        if (neighbour->info() != -1) continue;
        if (ioCdt.is_constrained(CDT::Edge(face, i))) {
          next.push_back(neighbour);
        } else {
          neighbour->info() = level;
          current.push_back(neighbour);
        }
      }
    }
    for (CDT::Face_handle face : next)
      if (face->info() == -1) face->info() = level + 1;
    std::swap(current, next);
    next.clear();
  }
}

// The triangles (vertices numbered as iNumbers numbers the points, turning the way the outline turns) of a simple
// outline; none when it is not simple. The triangulation itself tells: a repeated point merges with its twin, a
// vertex on another edge splits that edge, crossing edges throw, and points all on one line leave no surface.
std::vector<int> Triangulate(const std::vector<Kernel::Point_2>& iPoints, const std::vector<int>& iNumbers) {
  const std::size_t n = iPoints.size();
  if (n < 3) return {};
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  typedef CGAL::Spatial_sort_traits_adapter_2<Kernel, CGAL::Pointer_property_map<Kernel::Point_2>::const_type> Sort;
  CGAL::spatial_sort(order.begin(), order.end(), Sort(CGAL::make_property_map(iPoints)));
  CDT cdt;
  std::vector<CDT::Vertex_handle> handles(n);
  CDT::Face_handle hint;
  for (std::size_t i : order) {
    std::size_t before = cdt.number_of_vertices();
    CDT::Vertex_handle vertex = cdt.insert(iPoints[i], hint);
    if (cdt.number_of_vertices() == before) return {};
    vertex->info() = iNumbers[i];
    handles[i] = vertex;
    hint = vertex->face();
  }
  if (cdt.dimension() != 2) return {};
  for (std::size_t i = 0; i < n; ++i) cdt.insert_constraint(handles[i], handles[i + 1 == n ? 0 : i + 1]);
  for (std::size_t i = 0; i < n; ++i)
    if (!cdt.is_edge(handles[i], handles[i + 1 == n ? 0 : i + 1])) return {};
  MarkInside(cdt);
  bool clockwise = CGAL::orientation_2(iPoints.begin(), iPoints.end(), Kernel()) == CGAL::CLOCKWISE;
  std::vector<int> vertices;
  vertices.reserve(3 * (n - 2));
  for (CDT::Face_handle face : cdt.finite_face_handles()) {
    if (face->info() % 2 != 1) continue;
    int a = face->vertex(0)->info(), b = face->vertex(1)->info(), c = face->vertex(2)->info();
    if (clockwise) std::swap(b, c);
    vertices.insert(vertices.end(), {a, b, c});
  }
  // A simple outline of n points has n - 2 triangles.
  if (vertices.size() != 3 * (n - 2)) vertices.clear();
  return vertices;
}

}  // namespace

VOR2DPolygonGP::VOR2DPolygonGP(const float* iPoints, int iCount, int iTriangulate) {
  _pointCount = iPoints && iCount > 0 ? iCount : 0;
  if (iTriangulate == 1 && iPoints && iCount >= 3 && Finite(iPoints, iCount)) {
    try {
      // An outline closed by repeating its first point, or a point given twice in a row, has no edge there.
      std::vector<int> numbers = DistinctPoints(iPoints, iCount);
      std::vector<int> vertices = Triangulate(ToPoints(iPoints, numbers), numbers);
      if (!vertices.empty()) {
        _kinds.push_back(Triangles);
        _counts.push_back(static_cast<int>(vertices.size()));
        _vertices = std::move(vertices);
      }
    } catch (const std::exception&) {
      // Constraints that cross: the outline was not simple after all, and there is no triangulation.
      _kinds.clear(), _counts.clear(), _vertices.clear();
    }
  }
  VORSceneGraphFaults::_ReplacePolygonGroups(_pointCount, _kinds, _counts, _vertices);
}

std::vector<int> VOR2DPolygonGP::DistinctPoints(const float* iPoints, int iCount) {
  std::vector<int> numbers;
  if (!iPoints || iCount <= 0) return numbers;
  auto same = [iPoints](int a, int b) {
    return iPoints[2 * (a - 1)] == iPoints[2 * (b - 1)] && iPoints[2 * (a - 1) + 1] == iPoints[2 * (b - 1) + 1];
  };
  numbers.push_back(1);
  for (int i = 2; i <= iCount; ++i)
    if (!same(i, i - 1)) numbers.push_back(i);
  if (numbers.size() > 1 && same(numbers.back(), 1)) numbers.pop_back();
  return numbers;
}

void VOR2DPolygonGP::Get(int& oPointCount, int& oGroupCount, const int*& oKinds, const int*& oVertexCounts,
                         const int*& oVertices) const {
  oPointCount = _pointCount;
  oGroupCount = static_cast<int>(_kinds.size());
  oKinds = _kinds.data();
  oVertexCounts = _counts.data();
  oVertices = _vertices.data();
}

bool VOR2DPolygonGP::IsSimple(const float* iPoints, int iCount) {
  if (!iPoints || iCount < 3 || !Finite(iPoints, iCount)) return false;
  std::vector<Kernel::Point_2> points = ToPoints(iPoints, iCount);
  try {
    // Simplicity first: the orientation of an outline that is not simple is a violated precondition, which the
    // library reports on the error stream.
    if (!CGAL::is_simple_2(points.begin(), points.end(), Kernel())) return false;
    // Three or more points all on one line bound no surface.
    return CGAL::orientation_2(points.begin(), points.end(), Kernel()) != CGAL::COLLINEAR;
  } catch (const std::exception&) {
    return false;
  }
}
