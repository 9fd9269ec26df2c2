// Changes a layout object's background display settings and registers the listeners told of each change.
#pragma once
#include "VORIPlxBckgndVisuGet.h"
#include "VORIPlxBckgndVisuListener.h"

// Listeners register here, but the notices they get carry the reading interface,
// VORIPlxBckgndVisuGet, as their sender.
class VOR_EXPORT VORIPlxBckgndVisuSet : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxBckgndVisuSet)
 public:
  // The mode is a non-const reference, so the caller needs a variable of the enum type: passing
  // BckgndDisplayMode2 directly doesn't compile.
  virtual HRESULT SetBckgndDisplayMode(VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode& iMode) = 0;
  virtual HRESULT SetBckgnd2DMode(unsigned char iMode) = 0;
  // VORIPlxBckgndVisuGet has no reader for this mode or for the render style; a client follows
  // them through the listener's notices.
  virtual HRESULT SetBckgnd3DBackgroundMode(unsigned char iMode) = 0;
  virtual HRESULT SetCustomRenderStyle(unsigned int iStyle) = 0;
  virtual HRESULT AddBckgndVisuListener(VORIPlxBckgndVisuListener* iListener) = 0;
  virtual HRESULT RemoveBckgndVisuListener(VORIPlxBckgndVisuListener* iListener) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxBckgndVisuSet)

template <class T>
class TIEVORIPlxBckgndVisuSet : public VORIPlxBckgndVisuSet {
  VOR_TIE_BODY(VORIPlxBckgndVisuSet, TIEKind)
  HRESULT SetBckgndDisplayMode(VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode& iMode) override {
    // The reference goes straight through, so anything the implementation writes to iMode lands in
    // the caller's variable.
    return _Impl()->SetBckgndDisplayMode(iMode);
  }
  HRESULT SetBckgnd2DMode(unsigned char iMode) override { return _Impl()->SetBckgnd2DMode(iMode); }
  HRESULT SetBckgnd3DBackgroundMode(unsigned char iMode) override { return _Impl()->SetBckgnd3DBackgroundMode(iMode); }
  HRESULT SetCustomRenderStyle(unsigned int iStyle) override { return _Impl()->SetCustomRenderStyle(iStyle); }
  HRESULT AddBckgndVisuListener(VORIPlxBckgndVisuListener* iListener) override {
    return _Impl()->AddBckgndVisuListener(iListener);
  }
  HRESULT RemoveBckgndVisuListener(VORIPlxBckgndVisuListener* iListener) override {
    return _Impl()->RemoveBckgndVisuListener(iListener);
  }
};
