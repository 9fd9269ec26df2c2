/*
 * Makes the absorption service on demand, a new object for each call.
 */
#include "VORMmiImplementServicesAccess.h"

#include "VORPrtAbsorptionServices.h"

HRESULT VORMmiImplementServicesAccess::CreateMmiAbsorptionServices(VORIMmiAbsorptionServices_var& oServices) {
  oServices = nullptr;
  VORPrtAbsorptionServices* services = new (std::nothrow) VORPrtAbsorptionServices();
  if (!services) return E_OUTOFMEMORY;
  // Attach takes over the new object's first reference, so no Release follows.
  oServices.Attach(services);
  return S_OK;
}
