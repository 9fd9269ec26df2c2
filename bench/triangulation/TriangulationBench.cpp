// Triangulation of simple polygons by the polygon primitive: BM_Triangulate/<shape>/N for convex, star, comb and
// spiral polygons of N points; the time per point at 100 000 must stay within three times that at 1 000.
// With --polygons=DIR each polygon and its triangles are also written there for compare-earcut.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "VOR2DPolygonGP.h"
#include "VORTestPolygons.h"

namespace {

const char* const kShapes[] = {"convex", "star", "comb", "spiral"};
const int kSizes[] = {100, 1000, 10000, 100000};

// Triangulates the polygon once and returns the vertex indexes of all groups in one list, for the
// files written by main.
std::vector<int> Triangles(const std::vector<float>& iPoints) {
  VOR2DPolygonGP* polygon = new VOR2DPolygonGP(iPoints.data(), static_cast<int>(iPoints.size() / 2), 1);
  int n = 0, groups = 0;
  const int *kinds = nullptr, *counts = nullptr, *vertices = nullptr;
  polygon->Get(n, groups, kinds, counts, vertices);
  std::vector<int> triangles;
  // The comma expression moves at past the current group before g advances. Counts of 3 and 6 copy
  // the entries 0 to 2, then 3 to 8. The copy is made before Release, while the polygon is still
  // held.
  for (int g = 0, at = 0; g < groups; at += counts[g], ++g) triangles.insert(triangles.end(), vertices + at, vertices + at + counts[g]);
  polygon->Release();
  return triangles;
}

void BM_Triangulate(benchmark::State& ioState, std::string iShape) {
  std::vector<float> points = VORTestPolygons::Named(iShape, static_cast<int>(ioState.range(0)));
  for (auto _ : ioState) {
    VOR2DPolygonGP* polygon = new VOR2DPolygonGP(points.data(), static_cast<int>(points.size() / 2), 1);
    benchmark::DoNotOptimize(polygon);
    polygon->Release();
  }
  ioState.counters["points"] = static_cast<double>(points.size() / 2);
  // The library multiplies the value by the iterations and inverts the rate: 1000 points, 200
  // times in 0.1 s, give 0.5 microseconds per point.
  ioState.counters["per_point"] = benchmark::Counter(static_cast<double>(points.size() / 2),
                                                     benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <class T>
void Write(const std::string& iPath, const std::vector<T>& iValues) {
  // Values go out as raw memory in the machine's byte order, with no header: the reader must know
  // the element type. A file that cannot be opened is skipped, so the folder must exist
  // beforehand.
  if (FILE* file = std::fopen(iPath.c_str(), "wb")) {
    std::fwrite(iValues.data(), sizeof(T), iValues.size(), file);
    std::fclose(file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--polygons=", 11) == 0) {
      // 11 is the length of "--polygons=", so the rest of the argument is the folder.
      std::string dir = argv[i] + 11;
      for (const char* shape : kShapes)
        for (int n : kSizes) {
          std::vector<float> points = VORTestPolygons::Named(shape, n);
          std::string stem = dir + "/" + shape + "_" + std::to_string(n);
          Write(stem + ".points", points);
          Write(stem + ".triangles", Triangles(points));
        }
      // The option is taken out before the library parses the arguments. Moving argc - i pointers
      // includes the closing null: with argc = 3 and i = 1, argv[2] and argv[3] move down. Only
      // the first such option is handled.
      std::memmove(argv + i, argv + i + 1, sizeof(char*) * static_cast<std::size_t>(argc - i));
      --argc;
      break;
    }
  for (const char* shape : kShapes) {
    benchmark::internal::Benchmark* b =
        benchmark::RegisterBenchmark((std::string("BM_Triangulate/") + shape).c_str(), BM_Triangulate, std::string(shape));
    for (int n : kSizes) b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
