/*
 * Turns viewpoint event code 7, whether it is reported as a modification or as a move, into an
 * update request to the grid's owner view. Other codes are ignored, and the sender gets S_OK even
 * when the update fails.
 */
#include "VORENuvBansenVPListener.h"

#include "VORMelBansenObserverHandlers.h"

VOR_IMPLEMENT_CLASS(VORENuvBansenVPListener, CodeExtension, VORIDftVPListener, "BansenPlx")
VOR_REGISTER_BOA(0071, VORIDftVPListener, VORENuvBansenVPListener)

namespace {
// The one viewpoint event that changes what the grid covers.
constexpr int kViewpointChanged = 7;
}

HRESULT VORENuvBansenVPListener::OnVPModified(VORBaseUnknown*, VORBaseUnknown*, int iEventCode) {
  if (iEventCode == kViewpointChanged) VORMelBansenObserverHandlers::UpdateOwner(this);
  return S_OK;
}

HRESULT VORENuvBansenVPListener::OnVPMoved(VORBaseUnknown*, VORBaseUnknown*, int iEventCode) {
  if (iEventCode == kViewpointChanged) VORMelBansenObserverHandlers::UpdateOwner(this);
  return S_OK;
}
