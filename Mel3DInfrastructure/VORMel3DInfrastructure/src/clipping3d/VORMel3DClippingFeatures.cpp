/*
 * Creates a feature in the container that holds a given neighbour, deletes one again through its
 * life cycle interface, and reads a feature's type.
 */
#include "VORMel3DClippingFeatures.h"

#include "LifeCycleObject.h"
#include "VORIContainer.h"
#include "VORISpecObject.h"
#include "VOROsmSUHandler.h"
#include "VORSysLog.h"

HRESULT VORMel3DClippingFeatures::Instantiate(VORBaseUnknown* iNeighbour, const char* iStartup,
                                              VORBaseUnknown_var& oFeature) {
  oFeature = nullptr;
  VORISpecObject_var spec(iNeighbour);
  VORVar<VORIContainer> container;
  if (spec) container.Attach(spec->GetFeatContainer());
  if (!container) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VOROsmSUHandler handler(iStartup, "", "Mel3DInfrastructure.feat");
  if (FAILED(handler.Instanciate(oFeature, container, VORUnicodeString(""))) || !oFeature) {
    // A failed call may still have set the handler; clearing it lets callers rely on the pointer
    // alone.
    oFeature = nullptr;
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}

void VORMel3DClippingFeatures::Discard(const VORBaseUnknown_var& iFeature) {
  // Taken out of its aggregating list, or deleted with the feature that aggregated it: already gone.
  if (iFeature && iFeature->IsNull()) return;
  LifeCycleObject_var lifeCycle(iFeature);
  if (lifeCycle)
    lifeCycle->remove(0);
  else
    VOR_ASSERT_NULL_HANDLER();
}

const char* VORMel3DClippingFeatures::TypeOf(const VORBaseUnknown_var& iFeature) {
  VORISpecObject_var spec(iFeature);
  const char* type = spec ? spec->GetType() : nullptr;
  // A null type becomes an empty string, so the answer can go straight into a string comparison.
  return type ? type : "";
}
