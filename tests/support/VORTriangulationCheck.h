// Checks that groups of triangles triangulate a polygon exactly: polygon points on an integer grid, so that every
// area and orientation is computed without rounding.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Sums of products of grid coordinates need more than 64 bits to stay exact.
__extension__ typedef __int128 VORExactArea;

struct VORTriangulationCheck {
  // Empty when the triangles (vertex numbers from 1, three per triangle) triangulate the polygon: n - 2
  // triangles, each turning the polygon's way, their areas summing to its area, every polygon edge used once the
  // polygon's way and every other edge twice, once each way. Otherwise what is wrong.
  static std::string Check(const std::vector<float>& iPoints, const std::vector<int>& iTriangles) {
    const int n = static_cast<int>(iPoints.size() / 2);
    auto x = [&](int v) { return static_cast<std::int64_t>(iPoints[2 * static_cast<std::size_t>(v - 1)]); };
    auto y = [&](int v) { return static_cast<std::int64_t>(iPoints[2 * static_cast<std::size_t>(v - 1) + 1]); };
    VORExactArea polygon = 0;
    for (int i = 1; i <= n; ++i) {
      int j = i == n ? 1 : i + 1;
      polygon += static_cast<VORExactArea>(x(i)) * y(j) - static_cast<VORExactArea>(x(j)) * y(i);
    }
    if (polygon == 0) return "polygon without area";
    const int sign = polygon > 0 ? 1 : -1;
    if (static_cast<int>(iTriangles.size()) != 3 * (n - 2)) return "triangle count " + std::to_string(iTriangles.size() / 3);
    std::unordered_map<std::uint64_t, int> edges;  // directed edge -> uses
    auto key = [](int a, int b) { return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b); };
    VORExactArea sum = 0;
    for (std::size_t t = 0; t + 2 < iTriangles.size(); t += 3) {
      int v[3] = {iTriangles[t], iTriangles[t + 1], iTriangles[t + 2]};
      for (int k : v)
        if (k < 1 || k > n) return "vertex number " + std::to_string(k);
      VORExactArea twice = static_cast<VORExactArea>(x(v[1]) - x(v[0])) * (y(v[2]) - y(v[0])) -
                       static_cast<VORExactArea>(y(v[1]) - y(v[0])) * (x(v[2]) - x(v[0]));
      if ((twice > 0 ? 1 : twice < 0 ? -1 : 0) != sign) return "triangle " + std::to_string(t / 3 + 1) + " turns wrong";
      sum += twice;
      for (int e = 0; e < 3; ++e) ++edges[key(v[e], v[(e + 1) % 3])];
    }
    if (sum != polygon) return "areas do not sum to the polygon's";
    for (int i = 1; i <= n; ++i) {
      int j = i == n ? 1 : i + 1;
      int a = i, b = j;
      if (edges[key(a, b)] != 1 || edges.count(key(b, a))) return "boundary edge " + std::to_string(i);
      edges.erase(key(a, b));
    }
    for (const auto& [edge, uses] : edges) {
      std::uint64_t reverse = (edge << 32) | (edge >> 32);
      auto other = edges.find(reverse);
      if (uses != 1 || other == edges.end() || other->second != 1) return "inner edge used unevenly";
    }
    return "";
  }

  // The points of the numbers kept (from 1, in order): the outline without its copies.
  static std::vector<float> Kept(const std::vector<float>& iPoints, const std::vector<int>& iKept) {
    std::vector<float> kept;
    for (int number : iKept)
      kept.insert(kept.end(), {iPoints[2 * static_cast<std::size_t>(number - 1)],
                               iPoints[2 * static_cast<std::size_t>(number - 1) + 1]});
    return kept;
  }

  // The same check when only the points kept make the outline: the triangles, in the numbers of the full list,
  // must use kept points only and triangulate the outline of the kept points.
  static std::string CheckKept(const std::vector<float>& iPoints, const std::vector<int>& iKept,
                               const std::vector<int>& iTriangles) {
    const int n = static_cast<int>(iPoints.size() / 2);
    std::vector<int> position(static_cast<std::size_t>(n) + 1, 0);
    for (std::size_t k = 0; k < iKept.size(); ++k) position[static_cast<std::size_t>(iKept[k])] = static_cast<int>(k) + 1;
    std::vector<int> renumbered;
    for (int vertex : iTriangles) {
      if (vertex < 1 || vertex > n || position[static_cast<std::size_t>(vertex)] == 0)
        return "vertex number " + std::to_string(vertex) + " is no kept point";
      renumbered.push_back(position[static_cast<std::size_t>(vertex)]);
    }
    return Check(Kept(iPoints, iKept), renumbered);
  }
};
