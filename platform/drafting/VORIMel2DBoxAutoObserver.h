// Hears that the automatic 2D box of a view may have changed; the sender is the view's implementation object.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMel2DBoxAutoObserver : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel2DBoxAutoObserver)
 public:
  virtual HRESULT On2DBoxAutoChanged(VORBaseUnknown* iSender) = 0;
};
VOR_DECLARE_HANDLE(VORIMel2DBoxAutoObserver)
