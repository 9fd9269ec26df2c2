// The registration of the observers of a 3D clipping.
#pragma once
#include "VORIMel3DClippingObserver.h"

// Registration and withdrawal both take a handle on VORIMel3DClippingObserver, so the two calls
// name the observer in the same way.
class VOR_EXPORT VORIMel3DClippingObservable : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClippingObservable)
 public:
  virtual HRESULT AddObserver(const VORIMel3DClippingObserver_var& iObserver) = 0;
  virtual HRESULT RemoveObserver(const VORIMel3DClippingObserver_var& iObserver) = 0;
};
VOR_DECLARE_HANDLE(VORIMel3DClippingObservable)

template <class T>
class TIEVORIMel3DClippingObservable : public VORIMel3DClippingObservable {
  // The TIE keeps no observer list of its own: both calls go to the implementation object, whose
  // HRESULT comes back unchanged.
  VOR_TIE_BODY(VORIMel3DClippingObservable, TIEKind)
  HRESULT AddObserver(const VORIMel3DClippingObserver_var& i) override { return _Impl()->AddObserver(i); }
  HRESULT RemoveObserver(const VORIMel3DClippingObserver_var& i) override { return _Impl()->RemoveObserver(i); }
};
