// A connected piece of a sketch's curves, as the topological analysis finds it: its edges, the sketch positions
// of its geometry, and whether it closes or branches.
#pragma once
#include <vector>

#include "VORClassMacros.h"
#include "VOREdge.h"

class VOR_EXPORT VORSkmDomain {
 public:
  // Non-zero when every vertex joins exactly two curve ends.
  int IsClosed() const { return _closed; }
  // Non-zero when a vertex joins more than two curve ends.
  int IsBranched() const { return _branched; }
  void GetEdges(VORListPtrVOREdge& oEdges) const;
  // 1-based positions of its geometry among the sketch's components, in sketch order.
  const std::vector<int>& GetGeometryIds() const { return _geometryIds; }
  // Positions of the geometry that meets a branching vertex.
  const std::vector<int>& GetBranchGeometryIds() const { return _branchIds; }

  void _AddGeometry(int iId, std::vector<VOREdge> iEdges);
  void _Set(int iClosed, int iBranched, std::vector<int> iBranchIds);

 private:
  int _closed = 0;
  int _branched = 0;
  std::vector<VOREdge> _edges;
  std::vector<int> _geometryIds;
  std::vector<int> _branchIds;
};
