// Feeds arbitrary point lists (16-bit grid coordinates, so that every check is exact) to the polygon primitive.
// Nothing may crash; whenever the simple-polygon test accepts the list without its repeated neighbours, the
// triangulation must be exact.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "VOR2DPolygonGP.h"
#include "VORTriangulationCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* iData, size_t iSize) {
  std::vector<float> points;
  for (size_t i = 0; i + 1 < iSize && points.size() < 4000; i += 2)
    points.push_back(static_cast<float>(static_cast<int16_t>(iData[i] | (iData[i + 1] << 8))));
  if (points.size() % 2) points.pop_back();
  const int n = static_cast<int>(points.size() / 2);
  VOR2DPolygonGP* polygon = new VOR2DPolygonGP(points.data(), n, 1);
  int count = 0, groups = 0;
  const int *kinds = nullptr, *counts = nullptr, *vertices = nullptr;
  polygon->Get(count, groups, kinds, counts, vertices);
  std::vector<int> triangles;
  for (int g = 0, at = 0; g < groups; at += counts[g], ++g)
    if (kinds[g] == VOR2DPolygonGP::Triangles) triangles.insert(triangles.end(), vertices + at, vertices + at + counts[g]);
  polygon->Release();
  if (count != n) std::abort();
  // Equal neighbours are one vertex: the outline without the copies is the one that must be simple, and the
  // triangles, in the list's own numbers, must triangulate it.
  const std::vector<int> kept = VOR2DPolygonGP::DistinctPoints(points.data(), n);
  const std::vector<float> distinct = VORTriangulationCheck::Kept(points, kept);
  if (VOR2DPolygonGP::IsSimple(distinct.data(), static_cast<int>(kept.size()))) {
    std::string fault = VORTriangulationCheck::CheckKept(points, kept, triangles);
    if (!fault.empty()) {
      std::fprintf(stderr, "inexact triangulation of %d points: %s\n", n, fault.c_str());
      std::abort();
    }
  } else if (!triangles.empty()) {
    std::fprintf(stderr, "triangles for a polygon that is not simple\n");
    std::abort();
  }
  return 0;
}
