// A feature of the mechanical modeler: a part, a tool or a feature that computes a result.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMmiMechanicalFeature : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMmiMechanicalFeature)
};
VOR_DECLARE_HANDLE(VORIMmiMechanicalFeature)
