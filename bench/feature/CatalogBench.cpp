// Reading a catalog of N startups, each deriving from the one before (chained) or all from the root (flat):
// the time must grow with N, not with a power of it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "VORSpecCatalog.h"

namespace {
// Startup types and catalogs live for the whole process: every catalog gets names of its own.
std::string WriteCatalog(const std::filesystem::path& iFolder, int iStartups, bool iChained) {
  static std::atomic<int> serial{0};
  const std::string prefix = "Bench" + std::to_string(serial++) + "_";
  const std::string name = prefix + "Catalog.feat";
  std::ofstream file(iFolder / name);
  for (int i = 0; i < iStartups; ++i) {
    file << "startup " << prefix << i;
    if (iChained && i > 0) file << " : " << prefix << i - 1;
    file << "\n  attribute Value" << i << " integer = " << i << "\n";
  }
  return name;
}

void LoadCatalogs(benchmark::State& ioState, bool iChained) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vor_catalog_bench";
  std::filesystem::create_directories(folder);
  VORSpecCatalog::AddSearchFolder(folder.c_str());
  const int startups = static_cast<int>(ioState.range(0));
  for (auto _ : ioState) {
    ioState.PauseTiming();
    const std::string name = WriteCatalog(folder, startups, iChained);
    ioState.ResumeTiming();
    if (FAILED(VORSpecCatalog::Load(name.c_str()))) ioState.SkipWithError("catalog refused");
    ioState.PauseTiming();
    std::filesystem::remove(folder / name);
    ioState.ResumeTiming();
  }
  ioState.SetComplexityN(startups);
}

void BM_LoadChainedCatalog(benchmark::State& ioState) { LoadCatalogs(ioState, true); }
void BM_LoadFlatCatalog(benchmark::State& ioState) { LoadCatalogs(ioState, false); }
}  // namespace

BENCHMARK(BM_LoadChainedCatalog)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LoadFlatCatalog)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
