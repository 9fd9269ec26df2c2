#include "VORSceneGraphFaults.h"

#include <mutex>
#include <new>

namespace {
struct Fault {
  int skip = 0;
  int count = 0;
};
struct Faults {
  std::mutex mutex;
  Fault byKind[5];
};
Faults& TheFaults() {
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
}

bool VORSceneGraphFaults::_TakeAllocation(VORSceneGraphAllocation iKind) {
  Faults& f = TheFaults();
  std::lock_guard<std::mutex> lock(f.mutex);
  Fault& fault = f.byKind[static_cast<int>(iKind)];
  if (fault.count == 0) return false;
  if (fault.skip > 0) {
    --fault.skip;
    return false;
  }
  if (fault.count > 0) --fault.count;
  return true;
}

void* VORSceneGraphFaults::_Allocate(VORSceneGraphAllocation iKind, std::size_t iSize) {
  if (_TakeAllocation(iKind)) return nullptr;
  return ::operator new(iSize, std::nothrow);
}
