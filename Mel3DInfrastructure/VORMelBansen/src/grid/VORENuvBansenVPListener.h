// Asks the grid's owner view for an update on the viewpoint events that change what the grid covers.
#pragma once
#include "VORIDftVPListener.h"

class VORENuvBansenVPListener : public VORIDftVPListener {
  VOR_DECLARE_CLASS(VORENuvBansenVPListener)
 public:
  HRESULT OnVPCreated(VORBaseUnknown*, VORBaseUnknown*, int) override { return S_OK; }
  HRESULT OnVPModified(VORBaseUnknown* iSender, VORBaseUnknown* iViewpoint, int iEventCode) override;
  HRESULT OnVPDeleted(VORBaseUnknown*, VORBaseUnknown*, int) override { return S_OK; }
  HRESULT OnVPActivated(VORBaseUnknown*, VORBaseUnknown*, int) override { return S_OK; }
  HRESULT OnVPDeactivated(VORBaseUnknown*, VORBaseUnknown*, int) override { return S_OK; }
  HRESULT OnVPMoved(VORBaseUnknown* iSender, VORBaseUnknown* iViewpoint, int iEventCode) override;
  HRESULT OnVPZoomed(VORBaseUnknown*, VORBaseUnknown*, int) override { return S_OK; }
  HRESULT OnVPRenamed(VORBaseUnknown*, VORBaseUnknown*, int) override { return S_OK; }
};
