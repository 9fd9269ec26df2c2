// Absorption in ordered geometrical sets: which later feature takes an earlier one's place.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMmiAbsorptionServices : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMmiAbsorptionServices)
 public:
  // The feature that absorbs this one, or null; E_INVALIDARG without a feature.
  virtual HRESULT GetAbsorbingFeature(VORBaseUnknown* iFeature, VORBaseUnknown_var& oAbsorbing) = 0;
};
VOR_DECLARE_HANDLE(VORIMmiAbsorptionServices)
