// Creates the part modeler's service objects.
#pragma once
#include "VORIMmiAbsorptionServices.h"

class VOR_EXPORT VORMmiImplementServicesAccess {
 public:
  // A new absorption service, with a reference for the caller.
  static HRESULT CreateMmiAbsorptionServices(VORIMmiAbsorptionServices_var& oServices);
};
