// Allocation faults of the scene graph, so that tests can reach what a caller does when a rep, a bounding
// element or a viewpoint cannot be allocated.
#pragma once
#include <cstddef>

#include "VORBaseUnknown.h"

enum class VORSceneGraphAllocation { BagRep = 0, BoundingSphere = 1, BoundingBox = 2, Viewpoint = 3, PathClone = 4 };

class VOR_EXPORT VORSceneGraphFaults {
 public:
  // After iSkip allocations of that kind succeed, the next iCount ones fail (-1: all of them).
  static void FailAllocations(VORSceneGraphAllocation iKind, int iCount = 1, int iSkip = 0);
  static void Clear();
  // Consumes one fault of that kind if one is due; used by the allocators themselves.
  static bool _TakeAllocation(VORSceneGraphAllocation iKind);
  // The nothrow allocation of a plain value of the scene graph, null when a fault is due.
  static void* _Allocate(VORSceneGraphAllocation iKind, std::size_t iSize);
};
