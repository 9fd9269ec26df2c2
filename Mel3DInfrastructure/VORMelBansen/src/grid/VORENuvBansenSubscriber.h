// Registers a grid's observers, once, on the objects of its owner view, and follows the grid's subscription
// through the runtime's state changes.
#pragma once
#include "VORIDrwSubscriber.h"
#include "VOREventSubscriber.h"

class VORENuvBansenSubscriber : public VOREventSubscriber {
  VOR_DECLARE_CLASS(VORENuvBansenSubscriber)
 public:
  VORENuvBansenSubscriber();
  ~VORENuvBansenSubscriber() override;

  HRESULT ChangeComponentState(ComponentState iFromState, ComponentState iToState,
                               const VORSysChangeComponentStateContext* iContext = nullptr) override;

  virtual HRESULT Subscribe();
  virtual HRESULT Unsubscribe();
  virtual bool IsSubscribed();
  virtual HRESULT Reserved();

  // The grid's feature is deleted: every registration goes, so the view tells a deleted grid nothing more.
  void OnGridDelete(VORBaseUnknown* iPublisher, const char* iEventName, void* iNotification, void* iData,
                    int iCallbackId);

 private:
  HRESULT _Register();
  void _Unregister();

  int _subscribed = 0;
  // Registrations are made once and stay until the grid's feature is deleted.
  unsigned char _registered = 0;
  int _deleteCallback = 0;
  // Where the observers were registered, to take them off again.
  VORBaseUnknown_WR _listenable, _positioning, _box, _clipping, _viewPlane;
};
