// Cloning a feature that owns a chain of N features, each aggregating the next: the clone copies the whole chain,
// and its time must grow with N, not with a power of it.
#include <benchmark/benchmark.h>

#include "VORISpecAttrAccess.h"
#include "VORMelProtectedServices.h"
#include "VOROsmCloningService.h"
#include "VOROsmSUHandler.h"
#include "VORSpecCatalog.h"
#include "VORSpecContainer.h"

namespace {
constexpr const char* kCatalog = "CloneBench.feat";

bool DefineNode() {
  static const bool defined = SUCCEEDED(VORSpecCatalog::DefineStartup(
      kCatalog, "CloneBenchNode", nullptr, {{"Children", tk_specobject, true, true, ""}}));
  return defined;
}

// The head of a chain of iLength features, built from the far end.
VORBaseUnknown_var Chain(VORIContainer* iContainer, int iLength) {
  VOROsmSUHandler handler("CloneBenchNode", "", kCatalog);
  VORBaseUnknown_var head;
  for (int i = 0; i < iLength; ++i) {
    VORBaseUnknown_var father;
    if (FAILED(handler.Instanciate(father, iContainer, ""))) return nullptr;
    VORISpecAttrAccess_var access(father);
    VORISpecAttrKey_var key;
    key.Attach(access->GetAttrKey("Children"));
    if (head && FAILED(access->SetSpecObject(key, head))) return nullptr;
    head = father;
  }
  return head;
}

void BM_CloneOwnedChain(benchmark::State& ioState) {
  const int length = static_cast<int>(ioState.range(0));
  VORIContainer_var container = VORSpecContainerFactory::Create("CloneBench");
  VORBaseUnknown_var head = DefineNode() ? Chain(container, length) : nullptr;
  if (!head) ioState.SkipWithError("no chain");
  for (auto _ : ioState) {
    if (!head) break;
    VORBaseUnknown_var clone;
    if (FAILED(VOROsmCloningService::SimpleClone(head, clone))) ioState.SkipWithError("clone refused");
    ioState.PauseTiming();
    VORMelProtectedServices::DeleteSpec(clone);
    ioState.ResumeTiming();
  }
  head = nullptr;
  container->Close();
  ioState.SetComplexityN(length);
}
}  // namespace

BENCHMARK(BM_CloneOwnedChain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
