// Splits a sketch's curves into connected domains: curve ends closer than the length tolerance meet.
#pragma once
#include <vector>

#include "VORISketch.h"
#include "VORSkmDomain.h"

class VOR_EXPORT VORSkmDomainBuilder {
 public:
  // The domains in the order of their first curve; E_FAIL when the components cannot be read. Curves whose ends
  // cannot be read belong to no domain.
  static HRESULT Build(VORISketch* iSketch, double iTolerance, std::vector<VORSkmDomain>& oDomains);
};
