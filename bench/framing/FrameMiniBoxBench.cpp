// The frame mini box of a bag of R reps: a request after SetInvalid with an unchanged sphere answers the cache
// and must not grow with R; a request after SetMBInvalid measures the whole bag.
#include <benchmark/benchmark.h>

#include <vector>

#include "VOR3DPointsRep.h"
#include "VORDftFMB3DBagRep.h"
#include "VORRepPtr.h"

namespace {
VORRepPtr<VORDftFMB3DBagRep> MakeBag(int iReps) {
  VORRepPtr<VORDftFMB3DBagRep> bag(VORDftFMB3DBagRep::CreateRep());
  for (int i = 0; i < iReps; ++i) {
    const float x = static_cast<float>(i % 1000), y = static_cast<float>(i / 1000);
    VORRepPtr<VOR3DPointsRep> part(VOR3DPointsRep::CreateRep({{x, y, 0}, {x + 0.5f, y + 0.5f, 1}}));
    bag->AddChild(part.get());
  }
  delete bag->GetFrameMiniBox();
  return bag;
}

void BM_FrameMiniBoxCached(benchmark::State& ioState) {
  VORRepPtr<VORDftFMB3DBagRep> bag = MakeBag(static_cast<int>(ioState.range(0)));
  for (auto _ : ioState) {
    bag->SetInvalid();
    VOR2DBoundingBox* box = bag->GetFrameMiniBox();
    benchmark::DoNotOptimize(box);
    delete box;
  }
}

void BM_FrameMiniBoxMeasure(benchmark::State& ioState) {
  VORRepPtr<VORDftFMB3DBagRep> bag = MakeBag(static_cast<int>(ioState.range(0)));
  for (auto _ : ioState) {
    bag->SetMBInvalid();
    VOR2DBoundingBox* box = bag->GetFrameMiniBox();
    benchmark::DoNotOptimize(box);
    delete box;
  }
}
}  // namespace

BENCHMARK(BM_FrameMiniBoxCached)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_FrameMiniBoxMeasure)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
