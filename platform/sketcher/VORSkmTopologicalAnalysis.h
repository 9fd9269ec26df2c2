// The topological analysis of a sketch: its domains, each with the sketch positions of its geometry, whether it
// closes and whether it branches.
#pragma once
#include <vector>

#include "VORISketch.h"
#include "VORSkmDomain.h"

class VOR_EXPORT VORSkmTopologicalAnalysis {
 public:
  // Analysis mode 1 splits the sketch into connected domains; the result mode 0 gives geometry by sketch position.
  // Other modes find no domain.
  VORSkmTopologicalAnalysis(VORISketch* iSketch, int iAnalysisMode, int iResultMode);
  int GetNbDomains() const { return static_cast<int>(_domains.size()); }
  // Domain iDomain (1-based): the positions of its geometry, 1 when it closes, 0 when no vertex branches (1
  // otherwise), and the positions of the geometry at the branching vertices.
  HRESULT GetDomain(int iDomain, std::vector<int>& oGeometryIds, int& oClosed, int& oBranched,
                    std::vector<int>& oBranchIds) const;
  // The geometry at position iGeometryId of the sketch, when domain iDomain holds it.
  HRESULT GetGeometry(int iDomain, int iGeometryId, VORListValVORI2DWFGeometry_var& oGeometries) const;

 private:
  const VORSkmDomain* _Domain(int iDomain) const;
  std::vector<VORSkmDomain> _domains;
  VORListValVORI2DWFGeometry_var _components;
};
