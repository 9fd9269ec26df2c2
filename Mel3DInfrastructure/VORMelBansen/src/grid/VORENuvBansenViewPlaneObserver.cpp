/*
 * Passes each view plane change on to the grid's owner view as an update request, and answers S_OK
 * whatever comes of it.
 */
#include "VORENuvBansenViewPlaneObserver.h"

#include "VORMelBansenObserverHandlers.h"

VOR_IMPLEMENT_CLASS(VORENuvBansenViewPlaneObserver, CodeExtension, VORIViewPlaneObserver, "BansenExternalWOS",
                    "BansenPlx")
VOR_REGISTER_BOA(0072, VORIViewPlaneObserver, VORENuvBansenViewPlaneObserver)

HRESULT VORENuvBansenViewPlaneObserver::OnViewPlaneChanged(VORBaseUnknown*) {
  VORMelBansenObserverHandlers::UpdateOwner(this);
  return S_OK;
}
