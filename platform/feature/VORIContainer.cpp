/*
 * Answers whether a container is closing, for the container itself or for a feature living in it.
 */
#include "VORIContainer.h"

#include "VORISpecObject.h"

VOR_IMPLEMENT_INTERFACE(VORIContainer, VORBaseUnknown, "19A184B1-F4D2-4689-9605-F40ACD3B2198")

HRESULT VORIsContainerBeingClosed(VORBaseUnknown* iContainer) {
  if (!iContainer) return E_FAIL;
  VORIContainer_var container(iContainer);
  if (!container) {
    // A feature stands for the container it lives in.
    VORISpecObject_var feature(iContainer);
    if (!feature) return E_FAIL;
    // GetFeatContainer gives a reference to the caller, so Attach takes it over without adding
    // one.
    container.Attach(feature->GetFeatContainer());
    if (!container) return E_FAIL;
  }
  return container->IsBeingClosed() ? S_OK : S_FALSE;
}
