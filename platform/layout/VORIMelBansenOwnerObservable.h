// The registration of a grid owner's observers.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMelBansenOwnerObservable : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBansenOwnerObservable)
 public:
  virtual HRESULT AddObserver(const VORBaseUnknown_var& iObserver) = 0;
  virtual HRESULT RemoveObserver(const VORBaseUnknown_var& iObserver) = 0;
};
VOR_DECLARE_HANDLE(VORIMelBansenOwnerObservable)

template <class T>
class TIEVORIMelBansenOwnerObservable : public VORIMelBansenOwnerObservable {
  // Both forwarders return the implementation's own result, unlike those of the observer TIE,
  // which answer S_OK whatever happens, so the caller learns whether a registration or removal
  // succeeded.
  VOR_TIE_BODY(VORIMelBansenOwnerObservable, TIEKind)
  HRESULT AddObserver(const VORBaseUnknown_var& i) override { return _Impl()->AddObserver(i); }
  HRESULT RemoveObserver(const VORBaseUnknown_var& i) override { return _Impl()->RemoveObserver(i); }
};
