// Scale of a filter over a large assembly: giving new objects a flag one by one (each makes its record), one full
// walk of the displaying iterator, and deleting the filter with its records. The time per object must not grow
// with the number of objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "VORHostFilterLayout.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORIPlxVisuFilterAccess2.h"
#include "VORMelProtectedServices.h"
#include "VORPlxFilterIterator.h"

namespace {
// One layout with one filter and iCount objects, built alike for the three benchmarks. The access
// member is the filter seen through another interface, so it keeps the filter referenced as well.
struct Scene {
  explicit Scene(int iCount) : layout(new VORHostFilterLayout("Bench")) {
    layout->Strategy();
    filter = layout->CreateFilter(VORPlxDisplayingMode);
    access = filter;
    objects.reserve(static_cast<std::size_t>(iCount));
    for (int i = 0; i < iCount; ++i) objects.push_back(layout->CreateObject("Solid"));
  }
  // The handles on the filter and the objects are let go before the layout that created them.
  ~Scene() {
    access = nullptr;
    filter = nullptr;
    objects.clear();
    layout.reset();
  }
  std::unique_ptr<VORHostFilterLayout> layout;
  VORBaseUnknown_var filter;
  VORIPlxVisuFilterAccess_var access;
  std::vector<VORBaseUnknown_var> objects;
};

// A flag makes a record the first time an object gets one, so a scene serves a single pass;
// building it and tearing it down stay outside the timing.
void BM_FilterSetInfo(benchmark::State& ioState) {
  const int count = static_cast<int>(ioState.range(0));
  for (auto _ : ioState) {
    ioState.PauseTiming();
    auto scene = std::make_unique<Scene>(count);
    ioState.ResumeTiming();
    for (const VORBaseUnknown_var& object : scene->objects)
      scene->access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, false);
    ioState.PauseTiming();
    scene.reset();
    ioState.ResumeTiming();
  }
  ioState.SetItemsProcessed(ioState.iterations() * count);
}

// Walking leaves the flags as they are, so one scene serves the whole run. Making and deleting the
// iterator is part of the measured time.
void BM_FilterIterate(benchmark::State& ioState) {
  const int count = static_cast<int>(ioState.range(0));
  Scene scene(count);
  for (const VORBaseUnknown_var& object : scene.objects)
    scene.access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, true);
  VORIPlxVisuFilterAccess2_var access2(scene.filter);
  for (auto _ : ioState) {
    VORPlxFilterIterator* iterator = nullptr;
    access2->GetDisplayingIterator(iterator, 0, nullptr);
    VORBaseUnknown_var object;
    int seen = 0;
    while (iterator && iterator->Next(object) == S_OK) ++seen;
    delete iterator;
    // Without this use of the count the compiler could drop work whose result nobody reads.
    benchmark::DoNotOptimize(seen);
  }
  ioState.SetItemsProcessed(ioState.iterations() * count);
}
// The records go with their filter: one deletion takes them all.
void BM_FilterDelete(benchmark::State& ioState) {
  const int count = static_cast<int>(ioState.range(0));
  for (auto _ : ioState) {
    ioState.PauseTiming();
    auto scene = std::make_unique<Scene>(count);
    for (const VORBaseUnknown_var& object : scene->objects)
      scene->access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, false);
    // Drops the extra reference held through the access interface; scene->filter still holds the
    // filter during the deletion.
    scene->access = nullptr;
    ioState.ResumeTiming();
    VORMelProtectedServices::DeleteSpec(scene->filter);
    ioState.PauseTiming();
    scene.reset();
    ioState.ResumeTiming();
  }
  ioState.SetItemsProcessed(ioState.iterations() * count);
}
}  // namespace

// Sizes grow tenfold: with a constant cost per object the time does too, and the items per second
// stay level.
BENCHMARK(BM_FilterSetInfo)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterIterate)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterDelete)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
