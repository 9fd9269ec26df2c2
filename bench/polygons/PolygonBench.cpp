// The clip polygon checks on outlines of N points, simple (argument 0) or crossing themselves by 0.01 where
// two teeth of a comb meet (argument 1): the time per point must not grow much with N. CGAL's is_simple_2
// on the same polygons is the mark to stay at or below.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "CgalPolygon.h"
#include "VORHostClippingView.h"
#include "VORHostDocument.h"
#include "VORIPlxClipping.h"
#include "VORMelGeometryToolbox.h"
#include "VORSysLog.h"

namespace {
// A comb of teeth 2 high and 2 apart along y, of lengths 50 to 78, on a wall at x = -10 that takes the points
// left over; the crossing one raises the upper corner of the middle tooth 0.01 past the next tooth.
VORListValVORMathPoint2D Comb(int iCount, bool iCrossing) {
  const int teeth = (iCount - 2) / 4;
  VORListValVORMathPoint2D points;
  for (int k = 0; k < teeth; ++k) {
    const double length = 50.0 + (k * 37) % 29, y = 4.0 * k;
    const bool raised = iCrossing && k == teeth / 2;
    points.Append(VORMathPoint2D(0, y));
    points.Append(VORMathPoint2D(length, y));
    points.Append(raised ? VORMathPoint2D(length - 20.0, y + 4.01) : VORMathPoint2D(length, y + 2));
    points.Append(VORMathPoint2D(0, y + 2));
  }
  const double top = 4.0 * teeth - 2.0;
  const int wall = iCount - 4 * teeth;
  for (int i = 0; i < wall; ++i) points.Append(VORMathPoint2D(-10.0, top - top * i / (wall - 1)));
  return points;
}

std::vector<double> Coordinates(const VORListValVORMathPoint2D& iPoints) {
  std::vector<double> coordinates;
  for (int i = 1; i <= iPoints.Size(); ++i) coordinates.push_back(iPoints[i].x), coordinates.push_back(iPoints[i].y);
  return coordinates;
}

void Expect(bool iSimple, bool iCrossing, const char* iWhat) {
  if (iSimple == !iCrossing) return;
  std::fprintf(stderr, "%s answered %s on a %s polygon\n", iWhat, iSimple ? "simple" : "not simple",
               iCrossing ? "crossing" : "simple");
  std::abort();
}

void BM_SetClipPolygon(benchmark::State& ioState) {
  const int count = static_cast<int>(ioState.range(0));
  const bool crossing = ioState.range(1) != 0;
  const VORListValVORMathPoint2D points = Comb(count, crossing);
  VORHostDocument document("Bench");
  VORBaseUnknown_var view;
  if (FAILED(VORHostClippingView::CreateView(document.Container(), "Front view", view))) {
    ioState.SkipWithError("no view (is LayoutViews.feat beside the program?)");
    return;
  }
  VORIPlxClipping_var clipping(view);
  // A refused polygon logs a check on every call: kept out of the benchmark's output.
  VORSysLogSink log = VORSetSysLogSink([](VORSysLogEntry, const std::string&) {});
  auto print = VORSetStandardOutputSink([](const std::string&) {});
  for (auto _ : ioState) {
    HRESULT rc = clipping->SetClipPolygon(points);
    benchmark::DoNotOptimize(rc);
    Expect(rc == S_OK, crossing, "SetClipPolygon");
  }
  VORSetSysLogSink(log);
  VORSetStandardOutputSink(print);
  ioState.SetItemsProcessed(ioState.iterations() * count);
}

void BM_TestSimplePolygon(benchmark::State& ioState) {
  const int count = static_cast<int>(ioState.range(0));
  const bool crossing = ioState.range(1) != 0;
  const VORListValVORMathPoint2D points = Comb(count, crossing);
  for (auto _ : ioState) {
    int simple = VORMelGeometryToolbox::TestSimplePolygon(points, 1.0);
    benchmark::DoNotOptimize(simple);
    Expect(simple != 0, crossing, "TestSimplePolygon");
  }
  ioState.SetItemsProcessed(ioState.iterations() * count);
}

void BM_CgalIsSimple(benchmark::State& ioState) {
  const int count = static_cast<int>(ioState.range(0));
  const bool crossing = ioState.range(1) != 0;
  const CgalPolygon polygon(Coordinates(Comb(count, crossing)));
  for (auto _ : ioState) {
    bool simple = polygon.IsSimple();
    benchmark::DoNotOptimize(simple);
    Expect(simple, crossing, "is_simple_2");
  }
  ioState.SetItemsProcessed(ioState.iterations() * count);
}

void Sizes(benchmark::internal::Benchmark* ioBench) {
  ioBench->ArgNames({"N", "crossing"})->Unit(benchmark::kMicrosecond);
  for (int crossing : {0, 1})
    for (int count : {100, 1000, 10000, 100000}) ioBench->Args({count, crossing});
}
}  // namespace

BENCHMARK(BM_SetClipPolygon)->Apply(Sizes);
BENCHMARK(BM_TestSimplePolygon)->Apply(Sizes);
BENCHMARK(BM_CgalIsSimple)->Apply(Sizes);

BENCHMARK_MAIN();
