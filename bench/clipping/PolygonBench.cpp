// Clip polygons of N points, simple (a regular N-gon) and barely self-intersecting (two neighbouring vertices
// swapped halfway round): the view's SetClipPolygon, the platform's simple-polygon test and CGAL's is_simple_2 on
// the same polygons. Per-vertex times should stay flat from N = 1 000 to 100 000.
#include <benchmark/benchmark.h>

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2_algorithms.h>

#include <cmath>
#include <utility>
#include <vector>

#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORIPlxClipping.h"
#include "VORListValVORMathPoint2D.h"
#include "VORMelGeometryToolbox.h"
#include "VORSysLog.h"

namespace {
// Orientation tests are exact on plain double coordinates, so rounding inside the test cannot make
// the nearly straight corners of a 100 000-gon look crossed.
typedef CGAL::Exact_predicates_inexact_constructions_kernel Kernel;

// Edges of about 6 units, above the clip polygon's tolerance of 1.
std::vector<VORMathPoint2D> Polygon(int iCount, bool iCrossed) {
  std::vector<VORMathPoint2D> points;
  // A radius of N keeps the edge length independent of N: 2 N sin(pi / N) rounds to 6.28 for N =
  // 100 and for N = 100 000 alike.
  const double radius = iCount;
  for (int i = 0; i < iCount; ++i) {
    const double angle = 2.0 * VORPI * i / iCount;
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  // For N = 100 vertices 50 and 51 change places: the outline runs 49, 51, 50, 52, and edge 49-51
  // crosses edge 50-52. Both indexes exist from N = 3 on, and a crossing needs N = 4.
  if (iCrossed) std::swap(points[static_cast<std::size_t>(iCount / 2)], points[static_cast<std::size_t>(iCount / 2 + 1)]);
  return points;
}

VORListValVORMathPoint2D AsList(const std::vector<VORMathPoint2D>& iPoints) {
  VORListValVORMathPoint2D list;
  for (const VORMathPoint2D& point : iPoints) list.Append(point);
  return list;
}

void Args(benchmark::internal::Benchmark* ioBench) {
  for (int crossed : {0, 1})
    for (int n : {100, 1000, 10000, 100000}) ioBench->Args({n, crossed});
  ioBench->ArgNames({"N", "crossed"})->Unit(benchmark::kMicrosecond);
}

void PerVertex(benchmark::State& ioState) {
  // Call this after the timed loop, since iterations() is zero before it. The inverted rate is
  // seconds per vertex: 50 iterations at N = 1000 in 0.1 s are 500 000 vertices per second, shown
  // as 2 microseconds.
  ioState.counters["per_vertex"] = benchmark::Counter(static_cast<double>(ioState.iterations()) * ioState.range(0),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SetClipPolygon(benchmark::State& ioState) {
  // Log entries are swallowed during the run, so that writing them is not timed. The inner scope
  // destroys the view and the document before the previous sink comes back.
  VORSysLogSink quiet = VORSetSysLogSink([](VORSysLogEntry, const std::string&) {});
  {
    VORHostDocument document("Bench");
    VORBaseUnknown_var view;
    VORHostClippingView::CreateView(document.Container(), "View", view);
    VORIPlxClipping_var clipping(view);
    const VORListValVORMathPoint2D points = AsList(Polygon(static_cast<int>(ioState.range(0)), ioState.range(1)));
    for (auto _ : ioState) benchmark::DoNotOptimize(clipping->SetClipPolygon(points));
    PerVertex(ioState);
  }
  VORSetSysLogSink(std::move(quiet));
}

void BM_TestSimplePolygon(benchmark::State& ioState) {
  const VORListValVORMathPoint2D points = AsList(Polygon(static_cast<int>(ioState.range(0)), ioState.range(1)));
  // The tolerance of 1.0 is the clip polygon's own, which keeps this time comparable with that of
  // SetClipPolygon.
  for (auto _ : ioState) benchmark::DoNotOptimize(VORMelGeometryToolbox::TestSimplePolygon(points, 1.0));
  PerVertex(ioState);
}

void BM_CgalIsSimple(benchmark::State& ioState) {
  std::vector<Kernel::Point_2> points;
  for (const VORMathPoint2D& point : Polygon(static_cast<int>(ioState.range(0)), ioState.range(1)))
    points.emplace_back(point.x, point.y);
  for (auto _ : ioState) benchmark::DoNotOptimize(CGAL::is_simple_2(points.begin(), points.end(), Kernel()));
  PerVertex(ioState);
}
}  // namespace

BENCHMARK(BM_SetClipPolygon)->Apply(Args);
BENCHMARK(BM_TestSimplePolygon)->Apply(Args);
BENCHMARK(BM_CgalIsSimple)->Apply(Args);
BENCHMARK_MAIN();
