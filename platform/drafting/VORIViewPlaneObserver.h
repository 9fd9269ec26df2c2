// Hears that the plane of a view moved (the sender is the view-plane object).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIViewPlaneObserver : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIViewPlaneObserver)
 public:
  virtual HRESULT OnViewPlaneChanged(VORBaseUnknown* iSender) = 0;
};
VOR_DECLARE_HANDLE(VORIViewPlaneObserver)
