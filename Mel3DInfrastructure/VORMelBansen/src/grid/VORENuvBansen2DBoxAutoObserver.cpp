/*
 * Turns a change of the automatic 2D box into one UpdateOwner call made with this observer; the
 * sender is ignored and the answer is S_OK.
 */
#include "VORENuvBansen2DBoxAutoObserver.h"

#include "VORMelBansenObserverHandlers.h"

VOR_IMPLEMENT_CLASS(VORENuvBansen2DBoxAutoObserver, CodeExtension, VORIMel2DBoxAutoObserver, "BansenExternalWOS",
                    "BansenPlx")
VOR_REGISTER_BOA(0066, VORIMel2DBoxAutoObserver, VORENuvBansen2DBoxAutoObserver)

HRESULT VORENuvBansen2DBoxAutoObserver::On2DBoxAutoChanged(VORBaseUnknown*) {
  VORMelBansenObserverHandlers::UpdateOwner(this);
  return S_OK;
}
