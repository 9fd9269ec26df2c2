/*
 * Groups the curves of a sketch into connected domains with two union-find passes. The first joins
 * curve ends within the tolerance into vertex classes, the second joins curves that share a vertex
 * class. A class of curves becomes one VORSkmDomain, and the number of ends in its vertex classes
 * decides whether it is closed or branched. Curves that ReadCurve rejects take no part.
 */
#include "VORSkmDomainBuilder.h"

#include <map>
#include <numeric>

#include "VORI2DCircle.h"
#include "VORI2DPolyline.h"
#include "VORI2DStraightLine.h"
#include "VORMathPointGrid2D.h"

namespace {
struct Curve {
  int id;
  VORMathPoint2D start, end;
  std::vector<VOREdge> edges;
};

// Finds the root of an item's class. Each step hangs the item on its grandparent, which shortens
// later searches.
int Find(std::vector<int>& ioParent, int iItem) {
  while (ioParent[static_cast<std::size_t>(iItem)] != iItem) {
    int& parent = ioParent[static_cast<std::size_t>(iItem)];
    parent = ioParent[static_cast<std::size_t>(parent)];
    iItem = parent;
  }
  return iItem;
}

void Join(std::vector<int>& ioParent, int iA, int iB) {
  iA = Find(ioParent, iA), iB = Find(ioParent, iB);
  // The smaller root wins, so a class is named by its smallest member: joining 3 and 1 makes 1 the
  // parent of 3.
  if (iA != iB) ioParent[static_cast<std::size_t>(iA > iB ? iA : iB)] = iA < iB ? iA : iB;
}

bool ReadCurve(const VORBaseUnknown_var& iGeometry, int iId, Curve& oCurve) {
  VORI2DCurve_var curve(iGeometry);
  if (!curve) return false;
  oCurve.id = iId;
  if (FAILED(curve->GetEndPoints(oCurve.start, oCurve.end))) return false;
  if (VORI2DCircle_var circle = iGeometry) {
    VORMathPoint2D center;
    double radius = 0;
    if (FAILED(circle->GetCenter(center)) || FAILED(circle->GetRadius(radius))) return false;
    oCurve.edges.push_back(VOREdge::Circle(center, radius));
  } else if (VORI2DStraightLine_var line = iGeometry) {
    oCurve.edges.push_back(VOREdge::Line(oCurve.start, oCurve.end));
  } else if (VORI2DPolyline_var polyline = iGeometry) {
    int count = 0;
    if (FAILED(polyline->GetNbPoints(count)) || count < 2) return false;
    std::vector<double> coords(2 * static_cast<std::size_t>(count));
    if (FAILED(polyline->GetPoints(coords.data()))) return false;
    // Each pair of neighbouring points gives one edge: three points fill six values, i takes 0 and
    // 2, and two edges result.
    for (std::size_t i = 0; i + 3 < coords.size(); i += 2)
      oCurve.edges.push_back(VOREdge::Line({coords[i], coords[i + 1]}, {coords[i + 2], coords[i + 3]}));
  } else {
    // Other curve types are described by their two ends alone.
    oCurve.edges.push_back(VOREdge::Curve(oCurve.start, oCurve.end));
  }
  return true;
}
}  // namespace

HRESULT VORSkmDomainBuilder::Build(VORISketch* iSketch, double iTolerance, std::vector<VORSkmDomain>& oDomains) {
  oDomains.clear();
  VORListValVORI2DWFGeometry_var components;
  if (!iSketch || FAILED(iSketch->GetComponents("VORI2DWFGeometry", components))) return E_FAIL;
  std::vector<Curve> curves;
  for (int i = 1; i <= components.Size(); ++i) {
    Curve curve;
    // The id stays the position among the components even when earlier ones are skipped, so it
    // must not be derived from the index in curves.
    if (ReadCurve(components[i], i, curve)) curves.push_back(curve);
  }
  // Vertex 2k is the start of curve k, 2k + 1 its end; ends that meet share one vertex class.
  const int vertexCount = 2 * static_cast<int>(curves.size());
  std::vector<int> vertexParent(static_cast<std::size_t>(vertexCount));
  std::iota(vertexParent.begin(), vertexParent.end(), 0);
  VORMathPointGrid2D grid(iTolerance);
  std::vector<int> near;
  for (int v = 0; v < vertexCount; ++v) {
    const Curve& curve = curves[static_cast<std::size_t>(v / 2)];
    const VORMathPoint2D& point = v % 2 ? curve.end : curve.start;
    // The grid holds only the ends inserted before this one, so a pair is met once. Joining is
    // transitive: ends at 0, 0.8 and 1.6 tolerances along a line form one vertex, although the
    // outer two are farther apart than the tolerance.
    grid.FindNear(point, iTolerance, near);
    for (int other : near) Join(vertexParent, v, other);
    grid.Insert(point, v);
  }
  // Curves sharing a vertex class share a domain.
  std::vector<int> curveParent(curves.size());
  std::iota(curveParent.begin(), curveParent.end(), 0);
  std::map<int, int> firstCurveOfVertex;
  std::map<int, int> degree;
  for (int v = 0; v < vertexCount; ++v) {
    const int root = Find(vertexParent, v);
    ++degree[root];
    // The first curve seen at a vertex represents it, and later curves there are joined to that
    // one.
    auto [at, added] = firstCurveOfVertex.emplace(root, v / 2);
    if (!added) Join(curveParent, at->second, v / 2);
  }
  std::map<int, std::size_t> domainOfRoot;
  std::vector<std::vector<int>> branchIds;
  for (std::size_t c = 0; c < curves.size(); ++c) {
    const int root = Find(curveParent, static_cast<int>(c));
    auto [at, added] = domainOfRoot.emplace(root, oDomains.size());
    if (added) oDomains.emplace_back(), branchIds.emplace_back();
    oDomains[at->second]._AddGeometry(curves[c].id, curves[c].edges);
  }
  std::vector<int> closed(oDomains.size(), 1), branched(oDomains.size(), 0);
  for (int v = 0; v < vertexCount; ++v) {
    const std::size_t domain = domainOfRoot[Find(curveParent, v / 2)];
    const int count = degree[Find(vertexParent, v)];
    // Two lines that share one end give the counts 1, 2 and 1, so their domain is open. A lone
    // circle has both ends at one vertex, which counts 2 and closes it.
    if (count != 2) closed[domain] = 0;
    if (count > 2) {
      branched[domain] = 1;
      const int id = curves[static_cast<std::size_t>(v / 2)].id;
      // The two ends of a curve are visited one after the other, so comparing with the last id is
      // enough to list the curve once.
      if (branchIds[domain].empty() || branchIds[domain].back() != id) branchIds[domain].push_back(id);
    }
  }
  for (std::size_t d = 0; d < oDomains.size(); ++d) oDomains[d]._Set(closed[d], branched[d], branchIds[d]);
  return S_OK;
}
