// Hears the changes of a 3D clipping; every operation gets the host object of the clipping first.
#pragma once
#include "VORClassMacros.h"

// Every operation is pure virtual, so a concrete observer must implement them all, including those
// for changes it does not care about.
class VOR_EXPORT VORIMel3DClippingObserver : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClippingObserver)
 public:
  virtual HRESULT OnActivationChanged(const VORBaseUnknown_var& iHost) = 0;
  virtual HRESULT OnClipINorOUTChanged(const VORBaseUnknown_var& iHost) = 0;
  virtual HRESULT OnSAG3DChanged(const VORBaseUnknown_var& iHost) = 0;
  // Only the index of the link is passed; an observer that needs the object asks the host's
  // VORIMel3DClipping for it.
  virtual HRESULT OnSpaceObjectLinkAdded(const VORBaseUnknown_var& iHost, int iIndex) = 0;
  virtual HRESULT OnSpaceObjectLinkRemoving(const VORBaseUnknown_var& iHost, int iIndex) = 0;
  virtual HRESULT OnAllSpaceObjectLinksRemoving(const VORBaseUnknown_var& iHost) = 0;
  // Unlike the other notifications, this one carries the new status itself, with two indexes to
  // place it.
  virtual HRESULT OnVolumeResultErrorStatusChanged(const VORBaseUnknown_var& iHost, int iSpaceObjectIndex,
                                                   int iVolumeResultIndex, int iStatus) = 0;
  virtual HRESULT OnBoxChanged(const VORBaseUnknown_var& iHost) = 0;
  virtual HRESULT OnBreakoutsChanged(const VORBaseUnknown_var& iHost) = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DClippingObserver)
