// Allocation faults of the scene graph, so that tests can reach what a caller does when a rep, a bounding
// element or a viewpoint cannot be allocated.
#pragma once
#include <cstddef>
#include <vector>

#include "VORBaseUnknown.h"

enum class VORSceneGraphAllocation { BagRep = 0, BoundingSphere = 1, BoundingBox = 2, Viewpoint = 3, PathClone = 4 };

class VOR_EXPORT VORSceneGraphFaults {
 public:
  // After iSkip allocations of that kind succeed, the next iCount ones fail (-1: all of them).
  static void FailAllocations(VORSceneGraphAllocation iKind, int iCount = 1, int iSkip = 0);
  // The next polygon primitive answers this point count and these groups instead of its own (a scene graph
  // that answers other groups than a triangle list, or a wrong count).
  static void ReplaceNextPolygonGroups(int iPointCount, std::vector<int> iKinds, std::vector<int> iVertexCounts,
                                       std::vector<int> iVertices);
  static void Clear();
  // Consumes one fault of that kind if one is due; used by the allocators themselves.
  static bool _TakeAllocation(VORSceneGraphAllocation iKind);
  // Used by the polygon primitive: applies a replacement when one is due.
  static void _ReplacePolygonGroups(int& ioPointCount, std::vector<int>& ioKinds, std::vector<int>& ioVertexCounts,
                                    std::vector<int>& ioVertices);
  // The nothrow allocation of a plain value of the scene graph, null when a fault is due.
  static void* _Allocate(VORSceneGraphAllocation iKind, std::size_t iSize);
};
