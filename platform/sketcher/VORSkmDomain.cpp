/*
 * Holds the result for one connected piece, which VORSkmDomainBuilder fills with geometry first
 * and flags last.
 */
#include "VORSkmDomain.h"

void VORSkmDomain::GetEdges(VORListPtrVOREdge& oEdges) const {
  oEdges.clear();
  // The pointers refer into _edges: they hold only while this domain lives and gets no further
  // geometry.
  for (const VOREdge& edge : _edges) oEdges.push_back(&edge);
}

void VORSkmDomain::_AddGeometry(int iId, std::vector<VOREdge> iEdges) {
  _geometryIds.push_back(iId);
  for (VOREdge& edge : iEdges) _edges.push_back(edge);
}

void VORSkmDomain::_Set(int iClosed, int iBranched, std::vector<int> iBranchIds) {
  _closed = iClosed, _branched = iBranched, _branchIds = std::move(iBranchIds);
}
