// Features of the 3D clipping: instantiation of the module's startups beside a feature, and removal of a
// feature that could not be put in place.
#pragma once
#include "VORVar.h"

class VORMel3DClippingFeatures {
 public:
  // A new feature of the startup of "Mel3DInfrastructure.feat", with an empty name, in the container of
  // iNeighbour; asserts and answers E_UNEXPECTED (oFeature null) on failure.
  static HRESULT Instantiate(VORBaseUnknown* iNeighbour, const char* iStartup, VORBaseUnknown_var& oFeature);
  // Deletes a feature that nothing refers to, so that it does not stay behind in its container.
  static void Discard(const VORBaseUnknown_var& iFeature);
  // The late type of a feature, "" when it is none.
  static const char* TypeOf(const VORBaseUnknown_var& iFeature);
};
