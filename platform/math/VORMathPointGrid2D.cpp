#include "VORMathPointGrid2D.h"

#include <algorithm>
#include <cmath>

namespace {
// Cells far out share the border cell: clamping keeps neighbouring points in the same or adjacent cells.
constexpr double kCellBound = 1.0e15;
}  // namespace

VORMathPointGrid2D::VORMathPointGrid2D(double iCellSize) {
  if (std::isfinite(iCellSize) && iCellSize > 0.0) _size = iCellSize;
}

int64_t VORMathPointGrid2D::Cell(double iCoordinate) const {
  return static_cast<int64_t>(std::clamp(std::floor(iCoordinate / _size), -kCellBound, kCellBound));
}

uint64_t VORMathPointGrid2D::Key(int64_t iX, int64_t iY) {
  // Cells that share a key share a bucket; the distance test keeps the answers exact.
  return static_cast<uint64_t>(iX) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(iY);
}

void VORMathPointGrid2D::Insert(const VORMathPoint2D& iPoint, int iId) {
  if (!iPoint.IsFinite()) return;
  _cells[Key(Cell(iPoint.x), Cell(iPoint.y))].push_back({iPoint, iId});
}

void VORMathPointGrid2D::Remove(const VORMathPoint2D& iPoint, int iId) {
  if (!iPoint.IsFinite()) return;
  auto found = _cells.find(Key(Cell(iPoint.x), Cell(iPoint.y)));
  if (found == _cells.end()) return;
  std::vector<Entry>& entries = found->second;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].id == iId) {
      entries[i] = entries.back();
      entries.pop_back();
      break;
    }
  if (entries.empty()) _cells.erase(found);
}

void VORMathPointGrid2D::FindNear(const VORMathPoint2D& iPoint, double iDistance, std::vector<int>& oIds) const {
  oIds.clear();
  if (!iPoint.IsFinite() || !(iDistance > 0.0)) return;
  const int64_t cx = Cell(iPoint.x), cy = Cell(iPoint.y);
  uint64_t visited[9];
  int visitedCount = 0;
  for (int64_t dx = -1; dx <= 1; ++dx)
    for (int64_t dy = -1; dy <= 1; ++dy) {
      const uint64_t key = Key(cx + dx, cy + dy);
      // Two neighbouring cells may share a key, and so a bucket: each bucket is read once.
      if (std::find(visited, visited + visitedCount, key) != visited + visitedCount) continue;
      visited[visitedCount++] = key;
      auto found = _cells.find(key);
      if (found == _cells.end()) continue;
      for (const Entry& entry : found->second)
        if (entry.point.DistanceTo(iPoint) < iDistance) oIds.push_back(entry.id);
    }
}
