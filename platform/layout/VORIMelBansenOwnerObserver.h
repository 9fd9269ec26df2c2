// What a grid owner tells its observers: the shown flag set, an update asked, the WOS removed or set, a move.
#pragma once
#include "VORIMelBansenOwner.h"

class VOR_EXPORT VORIMelBansenOwnerObserver : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBansenOwnerObserver)
 public:
  virtual HRESULT OnSetBansenShowMode(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnUpdateBansen(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnDisableBansen(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnEnableBansen(VORBaseUnknown* iSender) = 0;
  virtual HRESULT OnMoveBansen(VORBaseUnknown* iSender, VORIMelBansenOwner::BansenTransfoKind iKind) = 0;
};
VOR_DECLARE_HANDLE(VORIMelBansenOwnerObserver)

// The observers' own results are not looked at: the forwarders answer S_OK.
template <class T>
class TIEVORIMelBansenOwnerObserver : public VORIMelBansenOwnerObserver {
  VOR_TIE_BODY(VORIMelBansenOwnerObserver, TIEKind)
  HRESULT OnSetBansenShowMode(VORBaseUnknown* s) override { return _Impl()->OnSetBansenShowMode(s), S_OK; }
  HRESULT OnUpdateBansen(VORBaseUnknown* s) override { return _Impl()->OnUpdateBansen(s), S_OK; }
  HRESULT OnDisableBansen(VORBaseUnknown* s) override { return _Impl()->OnDisableBansen(s), S_OK; }
  HRESULT OnEnableBansen(VORBaseUnknown* s) override { return _Impl()->OnEnableBansen(s), S_OK; }
  HRESULT OnMoveBansen(VORBaseUnknown* s, VORIMelBansenOwner::BansenTransfoKind k) override {
    return _Impl()->OnMoveBansen(s, k), S_OK;
  }
};
