// Per-object bookkeeping of the runtime: weak-reference control, late type, extensions and TIE objects.
#pragma once
#include "VORBaseUnknown.h"

#include <atomic>
#include <utility>
#include <vector>

struct VORWeakControl {
  std::atomic<int> references{1};  // the object's own reference plus one per weak reference
  std::atomic<bool> alive{true};
  void Unref() {
    if (references.fetch_sub(1) == 1) delete this;
  }
};

struct VORComponentExtras {
  VORWeakControl* weak = nullptr;
  const VORMetaClass* lateType = nullptr;
  // Extension objects of the principal, created on first need and kept for its life.
  std::vector<std::pair<const VORMetaClass*, VORBaseUnknown*>> extensions;
  // TIE objects of the principal, found again by interface.
  std::vector<std::pair<IID, VORBaseUnknown*>> ties;
};
