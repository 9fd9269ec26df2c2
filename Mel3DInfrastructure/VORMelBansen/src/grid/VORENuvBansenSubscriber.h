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

 private:
  HRESULT _Register();

  int _subscribed = 0;
  // Registrations stay for the life of the extension: they are made once.
  unsigned char _registered = 0;
};
