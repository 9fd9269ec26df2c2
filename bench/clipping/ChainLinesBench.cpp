// Chaining the K lines of a sketch into a clip outline, the lines stored in shuffled order: per-line time should
// stay flat from K = 100 to 10 000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "VORHostSketchDocument.h"
#include "VORISpecObject.h"
#include "VORPlxClippingToolbox.h"
#include "VORSkmGeometryFactory.h"

namespace {
void BM_ChainLines(benchmark::State& ioState) {
  const int count = static_cast<int>(ioState.range(0));
  VORHostSketchDocument document("Bench");
  VORBaseUnknown_var sketch = document.CreateSketch();
  // A staircase, one step per two lines.
  std::vector<std::vector<double>> lines;
  double u = 0, v = 0;
  for (int i = 0; i < count; ++i) {
    const double nu = i % 2 ? u : u + 10, nv = i % 2 ? v + 5 : v;
    lines.push_back({u, v, nu, nv});
    u = nu, v = nv;
  }
  std::shuffle(lines.begin() + 1, lines.end(), std::mt19937(12));
  for (const auto& line : lines) VORSkmGeometryFactory::AddLine(sketch, line[0], line[1], line[2], line[3]);
  VORISpecObject_var profile(sketch);
  for (auto _ : ioState) {
    std::vector<VORMathPoint2D> points;
    VORMathPlane* plane = nullptr;
    benchmark::DoNotOptimize(VORPlxClippingToolbox::GetGeometriesFromSketchClippingProfile(profile, plane, points));
    delete plane;
  }
  ioState.counters["per_line"] = benchmark::Counter(static_cast<double>(ioState.iterations()) * count,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
}  // namespace

BENCHMARK(BM_ChainLines)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
