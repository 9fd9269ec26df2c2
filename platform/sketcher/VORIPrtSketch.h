// The part modeler's view of a sketch: its connected domains of curves.
#pragma once
#include "VORSkmDomain.h"
#include <memory>

class VOR_EXPORT VORIPrtSketch : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPrtSketch)
 public:
  virtual int GetNbDomains() = 0;
  // Domain iIndex (1-based), or null.
  virtual std::unique_ptr<VORSkmDomain> GetDomain(int iIndex) = 0;
};
VOR_DECLARE_HANDLE(VORIPrtSketch)
