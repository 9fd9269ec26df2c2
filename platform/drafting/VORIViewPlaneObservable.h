// A view-plane object that tells its observers when the plane moves.
#pragma once
#include "VORIViewPlaneObserver.h"

class VOR_EXPORT VORIViewPlaneObservable : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIViewPlaneObservable)
 public:
  virtual HRESULT AddViewPlaneObserver(const VORIViewPlaneObserver_var& iObserver) = 0;
  virtual HRESULT RemoveViewPlaneObserver(const VORIViewPlaneObserver_var& iObserver) = 0;
};
VOR_DECLARE_HANDLE(VORIViewPlaneObservable)
