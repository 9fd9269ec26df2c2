// Told before and after each change of a layout object's background display settings; the sender is the
// object's VORIPlxBckgndVisuGet.
#pragma once
#include "VORClassMacros.h"

// A forward declaration is enough for the pointers below; a listener that calls its sender must
// include VORIPlxBckgndVisuGet.h itself.
class VORIPlxBckgndVisuGet;

class VOR_EXPORT VORIPlxBckgndVisuListener : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxBckgndVisuListener)
 public:
  // Old and new values come by pointer, with no promise about their lifetime after the call: copy
  // what must be kept.
  virtual HRESULT PreHasBackgroundChanged(VORIPlxBckgndVisuGet* iSender, unsigned char* iOld, unsigned char* iNew) = 0;
  virtual HRESULT PostHasBackgroundChanged(VORIPlxBckgndVisuGet* iSender, unsigned char* iOld, unsigned char* iNew) = 0;
  virtual HRESULT PreDisplayModeChanged(VORIPlxBckgndVisuGet* iSender, int* iOld, int* iNew) = 0;
  virtual HRESULT PostDisplayModeChanged(VORIPlxBckgndVisuGet* iSender, int* iOld, int* iNew) = 0;
  // No values are passed, so a listener reads the mode from the sender with GetBckgnd2DMode.
  virtual HRESULT PreBckgnd2DModeChanged(VORIPlxBckgndVisuGet* iSender) = 0;
  virtual HRESULT PostBckgnd2DModeChanged(VORIPlxBckgndVisuGet* iSender) = 0;
  virtual HRESULT Bckgnd3DBackgroundModeIn(VORIPlxBckgndVisuGet* iSender) = 0;
  virtual HRESULT Bckgnd3DBackgroundModeOut(VORIPlxBckgndVisuGet* iSender) = 0;
  // The sender has no getter for the style, so iStyle is the listener's source for it.
  virtual HRESULT CustomRenderStyleChanged(VORIPlxBckgndVisuGet* iSender, unsigned int iStyle) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxBckgndVisuListener)
