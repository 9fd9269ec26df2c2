// A connected piece of a body: a volume (dimension 3), a shell (2), a wire (1) or a vertex set (0).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORDomain : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORDomain)
 public:
  explicit VORDomain(int iDimension = 3) : _dimension(iDimension) {}
  // A new domain with a reference for the caller.
  static VORDomain* Create(int iDimension);
  int GetLowDimension() const { return _dimension; }

 private:
  int _dimension;
};
