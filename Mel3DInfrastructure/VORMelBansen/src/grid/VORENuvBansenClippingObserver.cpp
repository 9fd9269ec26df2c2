/*
 * Holds the one step shared by the clipping handlers: an UpdateOwner call made with this observer,
 * answered by S_OK.
 */
#include "VORENuvBansenClippingObserver.h"

#include "VORMelBansenObserverHandlers.h"

VOR_IMPLEMENT_CLASS(VORENuvBansenClippingObserver, CodeExtension, VORIPlxClippingObserver, "BansenExternalWOS",
                    "BansenPlx")
VOR_REGISTER_BOA(0067, VORIPlxClippingObserver, VORENuvBansenClippingObserver)

HRESULT VORENuvBansenClippingObserver::_Update() {
  VORMelBansenObserverHandlers::UpdateOwner(this);
  return S_OK;
}
