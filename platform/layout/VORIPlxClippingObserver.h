// Observer of a view's clipping: one operation per kind of change, each given the clipping that changed.
#pragma once
#include "VORClassMacros.h"

// The notices carry no values, and the sender comes as the base type: an observer has to ask it
// for VORIPlxClipping before reading the new state. VORIPlxClipping.h includes this header, so
// including it here would make a cycle.
class VOR_EXPORT VORIPlxClippingObserver : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxClippingObserver)
 public:
  virtual HRESULT OnClipProfileModeChanged(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnClipCircleChanged(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnClipPolygonChanged(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnClipRectangleChanged(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnClipProfileVPChanged(VORBaseUnknown* iSender) = 0;
  // Offset and activation are reported separately, just as VORIPlxClipping sets them separately.
  virtual HRESULT OnBackClippingOffsetChanged(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnBackClippingActivationChanged(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnFrontClippingOffsetChanged(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnFrontClippingActivationChanged(VORBaseUnknown* iSender) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxClippingObserver)
