// Absorption services of the part modeler: a feature is absorbed by the one its "AbsorbedBy" reference names.
#pragma once
#include "VORIMmiAbsorptionServices.h"

class VOR_EXPORT VORPrtAbsorptionServices : public VORIMmiAbsorptionServices {
  VOR_DECLARE_CLASS(VORPrtAbsorptionServices)
 public:
  HRESULT GetAbsorbingFeature(VORBaseUnknown* iFeature, VORBaseUnknown_var& oAbsorbing) override;
};
