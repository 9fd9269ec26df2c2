/*
 * Does the whole analysis in the constructor and afterwards only answers from the stored result.
 * Components and domains are taken from the sketch together, so that an id found in a domain is
 * also a position in _components. Curves added to the sketch later need a new analysis.
 */
#include "VORSkmTopologicalAnalysis.h"

#include <algorithm>

#include "VORMelTolerances.h"
#include "VORSkmDomainBuilder.h"

VORSkmTopologicalAnalysis::VORSkmTopologicalAnalysis(VORISketch* iSketch, int iAnalysisMode, int iResultMode) {
  if (!iSketch || iAnalysisMode != 1 || iResultMode != 0) return;
  // A failure leaves no domains, the same result as an unsupported mode or a sketch without
  // curves.
  if (FAILED(iSketch->GetComponents("VORI2DWFGeometry", _components)) ||
      FAILED(VORSkmDomainBuilder::Build(iSketch, VORMelTolerances(iSketch).GetTolerance(MelTolLength), _domains)))
    _domains.clear();
}

const VORSkmDomain* VORSkmTopologicalAnalysis::_Domain(int iDomain) const {
  // Callers count from 1, the vector from 0: with two domains, 1 and 2 map to 0 and 1, and 0 and 3
  // give null.
  if (iDomain < 1 || iDomain > GetNbDomains()) return nullptr;
  return &_domains[static_cast<std::size_t>(iDomain - 1)];
}

HRESULT VORSkmTopologicalAnalysis::GetDomain(int iDomain, std::vector<int>& oGeometryIds, int& oClosed,
                                             int& oBranched, std::vector<int>& oBranchIds) const {
  const VORSkmDomain* domain = _Domain(iDomain);
  if (!domain) return E_FAIL;
  oGeometryIds = domain->GetGeometryIds();
  oClosed = domain->IsClosed();
  oBranched = domain->IsBranched();
  oBranchIds = domain->GetBranchGeometryIds();
  return S_OK;
}

HRESULT VORSkmTopologicalAnalysis::GetGeometry(int iDomain, int iGeometryId,
                                               VORListValVORI2DWFGeometry_var& oGeometries) const {
  oGeometries.RemoveAll();
  const VORSkmDomain* domain = _Domain(iDomain);
  if (!domain) return E_FAIL;
  const std::vector<int>& ids = domain->GetGeometryIds();
  // A position that exists in the sketch but belongs to another domain fails, with the output list
  // left empty.
  if (std::find(ids.begin(), ids.end(), iGeometryId) == ids.end()) return E_FAIL;
  oGeometries.Append(_components[iGeometryId]);
  return S_OK;
}
