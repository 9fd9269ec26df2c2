// Asks the grid's owner view for an update on every change of the view's clipping.
#pragma once
#include "VORIPlxClippingObserver.h"

// Each handler ends in _Update without looking at iSender or at what has changed, so a moved
// clipping offset and a switched activation lead to the same request.
class VORENuvBansenClippingObserver : public VORIPlxClippingObserver {
  VOR_DECLARE_CLASS(VORENuvBansenClippingObserver)
 public:
  HRESULT OnClipProfileModeChanged(VORBaseUnknown* iSender) override { return _Update(); }
  HRESULT OnClipCircleChanged(VORBaseUnknown* iSender) override { return _Update(); }
  HRESULT OnClipPolygonChanged(VORBaseUnknown* iSender) override { return _Update(); }
  HRESULT OnClipRectangleChanged(VORBaseUnknown* iSender) override { return _Update(); }
  HRESULT OnClipProfileVPChanged(VORBaseUnknown* iSender) override { return _Update(); }
  HRESULT OnBackClippingOffsetChanged(VORBaseUnknown* iSender) override { return _Update(); }
  HRESULT OnBackClippingActivationChanged(VORBaseUnknown* iSender) override { return _Update(); }
  HRESULT OnFrontClippingOffsetChanged(VORBaseUnknown* iSender) override { return _Update(); }
  HRESULT OnFrontClippingActivationChanged(VORBaseUnknown* iSender) override { return _Update(); }

 private:
  // Answers S_OK in every case, so a notice is never reported as failed from here. Work needed for
  // all clipping changes belongs in this method.
  HRESULT _Update();
};
