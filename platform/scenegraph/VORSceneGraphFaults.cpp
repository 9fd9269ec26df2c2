/*
 * Keeps one process-wide, mutex-guarded record of pending faults: a slot for each allocation kind
 * and one replacement of polygon groups. Tests arm them, _Allocate and other allocators use them
 * up through _TakeAllocation, and the polygon primitive collects its replacement through
 * _ReplacePolygonGroups. Arming a kind again overwrites what was still pending for it.
 */
#include "VORSceneGraphFaults.h"

#include <mutex>
#include <new>
#include <utility>

namespace {
// count is the number of failures left: 0 means none, and a negative count never runs down.
struct Fault {
  int skip = 0;
  int count = 0;
};
struct PolygonGroups {
  bool due = false;
  int pointCount = 0;
  std::vector<int> kinds, counts, vertices;
};
struct Faults {
  std::mutex mutex;
  // Indexed by the enum's value, so a sixth kind needs a larger array.
  Fault byKind[5];
  PolygonGroups polygon;
};
Faults& TheFaults() {
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static Faults* faults = new Faults;
  return *faults;
}
}  // namespace

void VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation iKind, int iCount, int iSkip) {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  Fault& fault = f.byKind[static_cast<int>(iKind)];
  fault.skip = iSkip > 0 ? iSkip : 0;
  fault.count = iCount;
}

void VORSceneGraphFaults::Clear() {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  for (Fault& fault : f.byKind) fault = Fault();
  f.polygon = PolygonGroups();
}

void VORSceneGraphFaults::ReplaceNextPolygonGroups(int iPointCount, std::vector<int> iKinds,
                                                   std::vector<int> iVertexCounts, std::vector<int> iVertices) {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  f.polygon = PolygonGroups{true, iPointCount, std::move(iKinds), std::move(iVertexCounts), std::move(iVertices)};
}

void VORSceneGraphFaults::_ReplacePolygonGroups(int& ioPointCount, std::vector<int>& ioKinds,
                                                std::vector<int>& ioVertexCounts, std::vector<int>& ioVertices) {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  if (!f.polygon.due) return;
  ioPointCount = f.polygon.pointCount;
  ioKinds = std::move(f.polygon.kinds);
  ioVertexCounts = std::move(f.polygon.counts);
  ioVertices = std::move(f.polygon.vertices);
  // Clears due, so the replacement applies only once.
  f.polygon = PolygonGroups();
}

bool VORSceneGraphFaults::_TakeAllocation(VORSceneGraphAllocation iKind) {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  Fault& fault = f.byKind[static_cast<int>(iKind)];
  if (fault.count == 0) return false;
  // With skip 2 and count 1, the first two calls answer false, the third true and the fourth false
  // again.
  if (fault.skip > 0) {
    --fault.skip;
    return false;
  }
  if (fault.count > 0) --fault.count;
  return true;
}

void* VORSceneGraphFaults::_Allocate(VORSceneGraphAllocation iKind, std::size_t iSize) {
  if (_TakeAllocation(iKind)) return nullptr;
  // The nothrow form makes a real shortage of memory look the same as a fault: null.
  return ::operator new(iSize, std::nothrow);
}
