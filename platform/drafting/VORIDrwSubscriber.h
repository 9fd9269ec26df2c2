// An object that follows events of others once subscribed: subscription is asked and dropped explicitly.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIDrwSubscriber : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDrwSubscriber)
 public:
  virtual HRESULT Subscribe() = 0;
  virtual HRESULT Unsubscribe() = 0;
  virtual bool IsSubscribed() = 0;
  // Kept for the slot order of older subscribers; does nothing.
  virtual HRESULT Reserved() = 0;
};
VOR_DECLARE_HANDLE(VORIDrwSubscriber)

template <class T>
class TIEVORIDrwSubscriber : public VORIDrwSubscriber {
  VOR_TIE_BODY(VORIDrwSubscriber, TIEKind)
  HRESULT Subscribe() override { return _Impl()->Subscribe(); }
  HRESULT Unsubscribe() override { return _Impl()->Unsubscribe(); }
  bool IsSubscribed() override { return _Impl()->IsSubscribed(); }
  HRESULT Reserved() override { return _Impl()->Reserved(); }
};
