#include "VORMathNearPairs.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <set>
#include <utility>

bool VORMathNearPairs::Find(const std::vector<VORMathPoint2D>& iPoints, double iReach,
                            const std::function<bool(int, int)>& iVisitor) {
  if (!(iReach >= 0.0)) return false;
  std::vector<int> order;
  order.reserve(iPoints.size());
  for (std::size_t i = 0; i < iPoints.size(); ++i)
    if (iPoints[i].IsFinite()) order.push_back(static_cast<int>(i));
  auto at = [&](int i) -> const VORMathPoint2D& { return iPoints[static_cast<std::size_t>(i)]; };
  std::sort(order.begin(), order.end(), [&](int a, int b) { return at(a).x < at(b).x || (at(a).x == at(b).x && a < b); });
  // The points of the strip of width reach behind the sweep, by y: as long as the visitor finds nothing, the
  // callers' points in a query box are few.
  std::set<std::pair<double, int>> strip;
  std::size_t tail = 0;
  for (std::size_t head = 0; head < order.size(); ++head) {
    const int i = order[head];
    const VORMathPoint2D& p = at(i);
    for (; tail < head && p.x - at(order[tail]).x > iReach; ++tail) strip.erase({at(order[tail]).y, order[tail]});
    for (auto it = strip.lower_bound({p.y - iReach, INT_MIN}); it != strip.end() && it->first - p.y <= iReach; ++it)
      if (iVisitor(std::min(i, it->second), std::max(i, it->second))) return true;
    strip.insert({p.y, i});
  }
  return false;
}
