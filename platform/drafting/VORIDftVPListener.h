// Hears the events of a view's viewpoint; each operation is given the sender, the viewpoint and an event code.
#pragma once
#include "VORClassMacros.h"

// The operations are all pure virtual, so a listener must define even those for events it ignores.
// Their order sets the virtual table slots; an operation inserted among them shifts the later ones
// for callers already built.
class VOR_EXPORT VORIDftVPListener : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDftVPListener)
 public:
  // The pointers are raw and express no ownership; a listener that keeps one after the call needs
  // its own reference.
  virtual HRESULT OnVPCreated(VORBaseUnknown* iSender, VORBaseUnknown* iViewpoint, int iEventCode) = 0;
  virtual HRESULT OnVPModified(VORBaseUnknown* iSender, VORBaseUnknown* iViewpoint, int iEventCode) = 0;
  virtual HRESULT OnVPDeleted(VORBaseUnknown* iSender, VORBaseUnknown* iViewpoint, int iEventCode) = 0;
  virtual HRESULT OnVPActivated(VORBaseUnknown* iSender, VORBaseUnknown* iViewpoint, int iEventCode) = 0;
  virtual HRESULT OnVPDeactivated(VORBaseUnknown* iSender, VORBaseUnknown* iViewpoint, int iEventCode) = 0;
  virtual HRESULT OnVPMoved(VORBaseUnknown* iSender, VORBaseUnknown* iViewpoint, int iEventCode) = 0;
  virtual HRESULT OnVPZoomed(VORBaseUnknown* iSender, VORBaseUnknown* iViewpoint, int iEventCode) = 0;
  virtual HRESULT OnVPRenamed(VORBaseUnknown* iSender, VORBaseUnknown* iViewpoint, int iEventCode) = 0;
};
VOR_DECLARE_HANDLE(VORIDftVPListener)
