// The sketcher stand-in: components by interface, end points, domains and their closure.
#include "SketchTestSupport.h"
#include "VORI2DCircle.h"
#include "VORI2DStraightLine.h"
#include "VORIMelPosition3D.h"
#include "VORIPrtSketch.h"
#include "VORISketch.h"
#include "VORMathPointGrid2D.h"
#include "VORSkmTopologicalAnalysis.h"

namespace {
// Tests the layer below the profile services. Sketches are drawn through the geometry factory and
// read back by interface name, as domains, and through the topological analysis. The grid test at
// the end needs no document and works on plain points. Domains, geometries and the component lists
// count from 1.
class SketcherTest : public SketchTest {};
}  // namespace

TEST_F(SketcherTest, SketchGivesItsAxisAndComponentsByInterface) {
  VORISpecObject_var spec = Empty(VORMathPlane(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1)));
  VORISketch_var sketch(spec);
  ASSERT_TRUE(sketch);
  VORSkmGeometryFactory::AddLine(spec, 0, 0, 1, 0);
  VORSkmGeometryFactory::AddCircle(spec, 5, 5, 2);
  VORSkmGeometryFactory::AddPoint(spec, 3, 3);
  VORSkmGeometryFactory::AddImported(spec, 0, 0, 0, 1);
  // The axis chosen has its nonzero direction parts in different places, so a mix-up of the two
  // directions would show.
  double o[3], h[3], v[3];
  ASSERT_EQ(S_OK, sketch->GetAbsolutAxisData(o, h, v));
  EXPECT_EQ(1, o[0]);
  EXPECT_EQ(1, h[1]);
  EXPECT_EQ(1, v[2]);
  // One sketch with a line, a circle, a point and an imported line answers all rows. The point is
  // no curve, hence 3 for VORI2DCurve, and the imported line does not count as a
  // VORI2DStraightLine, hence 1 there.
  const struct {
    const char* itf;
    int count;
  } cases[] = {{"VORI2DWFGeometry", 4}, {"VORI2DCurve", 3}, {"VORI2DStraightLine", 1}, {"VORI2DCircle", 1},
               {"VORI2DPoint", 1},      {"IDMLine2D", 1},   {"IDMCurve2D", 2},         {"VORI2DImportedGeometry", 1}};
  for (const auto& c : cases) {
    VORListValVORI2DWFGeometry_var list;
    ASSERT_EQ(S_OK, sketch->GetComponents(c.itf, list));
    EXPECT_EQ(c.count, list.Size()) << c.itf;
  }
  // The sketch's position plane is its axis's.
  VORIMelPosition3D_var position(spec);
  VORMathPlane* plane = nullptr;
  ASSERT_EQ(S_OK, position->GetPositionPlane(plane));
  ExpectPoint3D(VORMathPoint(1, 2, 3), plane->GetOrigin());
  // The caller owns the plane that GetPositionPlane hands out.
  delete plane;
  // A line's father is its sketch.
  VORListValVORI2DWFGeometry_var lines;
  sketch->GetComponents("VORI2DStraightLine", lines);
  VORISpecObject_var line(lines[1]);
  VORBaseUnknown_var father;
  father.Attach(line->GetFather());
  EXPECT_TRUE(father.IsEqual(spec));
}

TEST_F(SketcherTest, DomainsJoinEndsWithinTheToleranceAndTellClosure) {
  // Lines two and four are drawn against the direction of the path, and the last ends 1e-7 above
  // (0, 10). The square must still join into one closed domain.
  VORISpecObject_var square = Lines({0, 0, 10, 0, 10, 10, 10, 0, 10, 10, 0, 10, 0, 0, 0, 10.0000001});
  VORIPrtSketch_var prt(square);
  ASSERT_EQ(1, prt->GetNbDomains());
  EXPECT_TRUE(prt->GetDomain(1)->IsClosed());
  // A number past the last domain gives null.
  EXPECT_EQ(nullptr, prt->GetDomain(2));

  VORISpecObject_var open = Lines({0, 0, 1, 0, 1, 0, 2, 0, 5, 5, 6, 6});
  VORIPrtSketch_var two(open);
  ASSERT_EQ(2, two->GetNbDomains());
  EXPECT_FALSE(two->GetDomain(1)->IsClosed());
  // The ids are the lines' places in drawing order; the third line, which touches neither, forms
  // the second domain.
  EXPECT_EQ((std::vector<int>{1, 2}), two->GetDomain(1)->GetGeometryIds());

  // Three lines meeting at one end branch; a NaN end meets nothing.
  VORISpecObject_var branched = Lines({0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1, 0, NAN, 0, 3, 3});
  VORSkmTopologicalAnalysis analysis(VORISketch_var(branched), 1, 0);
  // Domain 1 holds the three lines that meet at (0, 0); the line with the NaN end is alone in
  // domain 2.
  ASSERT_EQ(2, analysis.GetNbDomains());
  std::vector<int> ids, branches;
  // Neither 0 nor 1 at the start, so the expected values can only come from the call.
  int closed = -1, isBranched = -1;
  ASSERT_EQ(S_OK, analysis.GetDomain(1, ids, closed, isBranched, branches));
  EXPECT_EQ(0, closed);
  EXPECT_EQ(1, isBranched);
  VORListValVORI2DWFGeometry_var found;
  // The first number is the domain and the second the geometry, which must belong to that domain.
  EXPECT_EQ(S_OK, analysis.GetGeometry(1, 2, found));
  EXPECT_EQ(1, found.Size());
  EXPECT_EQ(E_FAIL, analysis.GetGeometry(1, 4, found)) << "line 4 lies in domain 2";
}

TEST_F(SketcherTest, CircleIsAClosedDomainOfOneCircleEdge) {
  VORISpecObject_var spec = Empty();
  VORSkmGeometryFactory::AddCircle(spec, 1, 2, 3);
  VORIPrtSketch_var prt(spec);
  ASSERT_EQ(1, prt->GetNbDomains());
  auto domain = prt->GetDomain(1);
  EXPECT_TRUE(domain->IsClosed());
  // Unlike the component lists, this one is indexed from 0.
  VORListPtrVOREdge edges;
  domain->GetEdges(edges);
  ASSERT_EQ(1u, edges.size());
  EXPECT_STREQ("VORMathCircle", edges[0]->GetCurveClassName());
  EXPECT_EQ(3, edges[0]->GetCircle().GetRadius());
}

TEST(PointGridTest, FindsExactlyThePointsCloserThanTheDistance) {
  VORMathPointGrid2D grid(1.0);
  grid.Insert({0, 0}, 1);
  grid.Insert({0.99, 0}, 2);
  // Lies at exactly the search distance from (0, 0) and must be left out, while 0.99 is in. The
  // point (-0.5, -0.5) is about 0.71 away and sits across the zero lines.
  grid.Insert({1.0, 0}, 3);
  grid.Insert({-0.5, -0.5}, 4);
  grid.Insert({1e300, 1e300}, 5);
  grid.Insert({NAN, 0}, 6);
  std::vector<int> ids;
  grid.FindNear({0, 0}, 1.0, ids);
  // Sorted because the test does not rely on the order in which the grid reports ids.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ((std::vector<int>{1, 2, 4}), ids);
  grid.Remove({0.99, 0}, 2);
  // Points 1 and 3 both lie 0.5 away. The removed point 2 would have been 0.49 away, so its
  // absence shows that Remove worked.
  grid.FindNear({0.5, 0}, 0.6, ids);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ((std::vector<int>{1, 3}), ids);
  // The list is not emptied between searches, so finding 5 alone shows that FindNear replaces its
  // content. It also shows that huge coordinates can still be found.
  grid.FindNear({1e300, 1e300}, 1.0, ids);
  EXPECT_EQ((std::vector<int>{5}), ids);
  // A NaN centre is near nothing, not even the NaN point that was inserted.
  grid.FindNear({NAN, 0}, 1.0, ids);
  EXPECT_TRUE(ids.empty());
}
