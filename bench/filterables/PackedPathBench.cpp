// Collecting the packed paths of a workspace filter that keeps N occurrences (N instances under the root, each
// leading to the same shape): per-instance time should stay flat from N = 1 000 to 100 000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VORHostDocument.h"
#include "VORHostWorkspaceFilter.h"
#include "VORIPlxPackedPathAccess.h"
#include "VORPLMProductReference.h"
#include "VORPLMRepReference.h"

namespace {
void BM_CollectPackedPaths(benchmark::State& ioState) {
  const int count = static_cast<int>(ioState.range(0));
  VORHostDocument document("Bench");
  VORBaseUnknown_var root = VORPLMProductReference::Create("BRoot"), part = VORPLMProductReference::Create("BPart");
  VORBaseUnknown_var shape = VORPLMRepReference::Create("BShape"), geometry;
  static_cast<VORPLMRepReference*>(shape->GetImpl())->AddRepInstance(part, "BGeometry", geometry);
  VORHostWorkspaceFilter filter(document.Container(), "Bench_3dm", root);
  std::vector<VORBaseUnknown_var> instances;
  for (int i = 0; i < count; ++i) {
    VORBaseUnknown_var instance;
    static_cast<VORPLMProductReference*>(root->GetImpl())->AddInstance(part, ("BI" + std::to_string(i)).c_str(),
                                                                        instance);
    instances.push_back(instance);
    filter.Keep({instance, geometry});
  }
  VORIPlxPackedPathAccess_var access(filter.Filter());
  for (auto _ : ioState) {
    access->ResetPackedPaths();
    unsigned int paths = 0;
    access->GetPackedPathCount(paths);
    benchmark::DoNotOptimize(paths);
  }
  ioState.counters["per_instance"] = benchmark::Counter(static_cast<double>(ioState.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
}  // namespace

// The machine's other work only ever adds time: the fastest repetition is the one to compare.
BENCHMARK(BM_CollectPackedPaths)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& iTimes) {
      return *std::min_element(iTimes.begin(), iTimes.end());
    });
BENCHMARK_MAIN();
