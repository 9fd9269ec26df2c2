// Moves the grid of the owner view, when it is enabled, on each change of the view's positioning.
#pragma once
#include "VORIDftViewPositioningObserver.h"

class VORENuvBansenViewPositioningObserver : public VORIDftViewPositioningObserver {
  VOR_DECLARE_CLASS(VORENuvBansenViewPositioningObserver)
 public:
  HRESULT OnViewTranslated(VORBaseUnknown* iSender) override;
  HRESULT OnViewRotated(VORBaseUnknown* iSender) override;
  HRESULT OnViewScaled(VORBaseUnknown* iSender) override;
};
