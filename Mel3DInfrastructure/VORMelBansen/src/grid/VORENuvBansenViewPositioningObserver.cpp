/*
 * Translates each positioning change into the kind of move asked of the owner view: translation
 * gives TransfoKind0, rotation TransfoKind1 and scaling TransfoKind2. The sender gets S_OK in all
 * three cases, because MoveOwnerGrid only asserts on a failed move.
 */
#include "VORENuvBansenViewPositioningObserver.h"

#include "VORMelBansenObserverHandlers.h"

VOR_IMPLEMENT_CLASS(VORENuvBansenViewPositioningObserver, CodeExtension, VORIDftViewPositioningObserver,
                    "BansenExternalWOS", "BansenPlx")
VOR_REGISTER_BOA(0073, VORIDftViewPositioningObserver, VORENuvBansenViewPositioningObserver)

HRESULT VORENuvBansenViewPositioningObserver::OnViewTranslated(VORBaseUnknown*) {
  VORMelBansenObserverHandlers::MoveOwnerGrid(this, VORIMelBansenOwner::TransfoKind0);
  return S_OK;
}

HRESULT VORENuvBansenViewPositioningObserver::OnViewRotated(VORBaseUnknown*) {
  VORMelBansenObserverHandlers::MoveOwnerGrid(this, VORIMelBansenOwner::TransfoKind1);
  return S_OK;
}

HRESULT VORENuvBansenViewPositioningObserver::OnViewScaled(VORBaseUnknown*) {
  VORMelBansenObserverHandlers::MoveOwnerGrid(this, VORIMelBansenOwner::TransfoKind2);
  return S_OK;
}
