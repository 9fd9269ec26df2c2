// Every sketch feature ("PRTSketch") as the part modeler sees it: its domains, found afresh on each request.
#pragma once
#include "VORIPrtSketch.h"

class VOR_EXPORT VORESkmPrtSketch : public VORIPrtSketch {
  VOR_DECLARE_CLASS(VORESkmPrtSketch)
 public:
  int GetNbDomains() override;
  std::unique_ptr<VORSkmDomain> GetDomain(int iIndex) override;
};
