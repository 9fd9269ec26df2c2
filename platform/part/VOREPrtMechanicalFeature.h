// Makes the part, its tools and its wireframe features mechanical features.
#pragma once
#include "VORIMmiMechanicalFeature.h"

class VOR_EXPORT VOREPrtMechanicalFeature : public VORIMmiMechanicalFeature {
  VOR_DECLARE_CLASS(VOREPrtMechanicalFeature)
};
