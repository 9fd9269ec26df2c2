// Hears the three kinds of change of a view's positioning on its sheet (the sender is the positioning).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIDftViewPositioningObserver : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDftViewPositioningObserver)
 public:
  virtual HRESULT OnViewTranslated(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnViewRotated(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnViewScaled(VORBaseUnknown* iSender) = 0;
};
VOR_DECLARE_HANDLE(VORIDftViewPositioningObserver)
