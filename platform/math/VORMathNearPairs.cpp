#include "VORMathNearPairs.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

namespace {
// Cells counted beyond this from the origin would place a point in its cell less finely than the slack below.
constexpr double kMaxCell = 0x1p30;

bool Near(const VORMathPoint2D& iA, const VORMathPoint2D& iB, double iReach) {
  return std::fabs(iA.x - iB.x) <= iReach && std::fabs(iA.y - iB.y) <= iReach;
}
}  // namespace

bool VORMathNearPairs::Find(const std::vector<VORMathPoint2D>& iPoints, double iReach,
                            const std::function<bool(int, int)>& iVisitor) {
  if (!(iReach >= 0.0)) return false;
  double magnitude = 0.0;
  for (const VORMathPoint2D& p : iPoints)
    if (p.IsFinite()) magnitude = std::max({magnitude, std::fabs(p.x), std::fabs(p.y)});
  if (iReach > 0.0 && magnitude / (2.0 * iReach) < kMaxCell) return FindInGrid(iPoints, iReach, iVisitor);
  return FindBySweep(iPoints, iReach, iVisitor);
}

bool VORMathNearPairs::FindInGrid(const std::vector<VORMathPoint2D>& iPoints, double iReach,
                                  const std::function<bool(int, int)>& iVisitor) {
  // Cells twice the reach wide: two points within the reach lie in the same or neighbouring cells whatever
  // the rounding of the division. Each cell chains its points; the table is addressed openly.
  const double width = 2.0 * iReach;
  std::size_t size = 16;
  while (size < 2 * iPoints.size()) size *= 2;
  struct Slot {
    std::int64_t cx = 0, cy = 0;
    int head = -1;
  };
  std::vector<Slot> table(size);
  std::vector<int> next(iPoints.size(), -1);
  auto slotOf = [&](std::int64_t iCx, std::int64_t iCy) -> Slot& {
    std::uint64_t h = static_cast<std::uint64_t>(iCx) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(iCy);
    h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
    for (std::size_t i = (h ^ (h >> 31)) & (size - 1);; i = (i + 1) & (size - 1)) {
      Slot& slot = table[i];
      if (slot.head < 0 || (slot.cx == iCx && slot.cy == iCy)) return slot;
    }
  };
  for (std::size_t i = 0; i < iPoints.size(); ++i) {
    const VORMathPoint2D& p = iPoints[i];
    if (!p.IsFinite()) continue;
    const double fx = std::floor(p.x / width), fy = std::floor(p.y / width);
    const auto cx = static_cast<std::int64_t>(fx), cy = static_cast<std::int64_t>(fy);
    // Only the neighbouring cells the reach gets to from where the point lies in its own (with some slack for
    // the rounding of the division).
    const double ux = p.x / width - fx, uy = p.y / width - fy;
    const std::int64_t xLow = ux < 0.5 + 1e-6 ? -1 : 0, xHigh = ux > 0.5 - 1e-6 ? 1 : 0;
    const std::int64_t yLow = uy < 0.5 + 1e-6 ? -1 : 0, yHigh = uy > 0.5 - 1e-6 ? 1 : 0;
    for (std::int64_t dx = xLow; dx <= xHigh; ++dx)
      for (std::int64_t dy = yLow; dy <= yHigh; ++dy) {
        const Slot& slot = slotOf(cx + dx, cy + dy);
        for (int j = slot.head; j >= 0; j = next[static_cast<std::size_t>(j)])
          if (Near(p, iPoints[static_cast<std::size_t>(j)], iReach) && iVisitor(j, static_cast<int>(i))) return true;
      }
    Slot& own = slotOf(cx, cy);
    own.cx = cx, own.cy = cy;
    next[i] = own.head;
    own.head = static_cast<int>(i);
  }
  return false;
}

bool VORMathNearPairs::FindBySweep(const std::vector<VORMathPoint2D>& iPoints, double iReach,
                                   const std::function<bool(int, int)>& iVisitor) {
  std::vector<int> order;
  order.reserve(iPoints.size());
  for (std::size_t i = 0; i < iPoints.size(); ++i)
    if (iPoints[i].IsFinite()) order.push_back(static_cast<int>(i));
  auto at = [&](int i) -> const VORMathPoint2D& { return iPoints[static_cast<std::size_t>(i)]; };
  std::sort(order.begin(), order.end(), [&](int a, int b) { return at(a).x < at(b).x || (at(a).x == at(b).x && a < b); });
  // The points of the strip behind the sweep, by y: as long as the visitor finds nothing, the callers'
  // points in a query box are few.
  std::set<std::pair<double, int>> strip;
  std::size_t tail = 0;
  for (std::size_t head = 0; head < order.size(); ++head) {
    const int i = order[head];
    const VORMathPoint2D& p = at(i);
    for (; tail < head && p.x - at(order[tail]).x > iReach; ++tail) strip.erase({at(order[tail]).y, order[tail]});
    // Started a little low, past the rounding of p.y - reach; the exact test decides.
    const double low = p.y - iReach - (std::fabs(p.y) + iReach) * 0x1p-50;
    for (auto it = strip.lower_bound({low, INT_MIN}); it != strip.end() && it->first - p.y <= iReach; ++it)
      if (Near(p, at(it->second), iReach) && iVisitor(std::min(i, it->second), std::max(i, it->second))) return true;
    strip.insert({p.y, i});
  }
  return false;
}
