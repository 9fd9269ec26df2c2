// The filterable object that stands for an assembly link (a descriptor of a product occurrence) in a filter,
// and its companion that follows PLM modeler events while the object has status listeners.
#pragma once
#include "VORPLMModelerEventListenerAdaptor.h"
#include "VORPlxExtVisuFilterable.h"

class VORASMLinkPLMEventListener;
class VORPathElement;

class VORMelASMLinkFilterable : public VORPlxExtVisuFilterable {
  VOR_DECLARE_CLASS(VORMelASMLinkFilterable)
 public:
  VORMelASMLinkFilterable();
  ~VORMelASMLinkFilterable() override;

  int IsNull() const override;
  HRESULT ChangeComponentState(ComponentState iFromState, ComponentState iToState,
                               const VORSysChangeComponentStateContext* iContext = nullptr) override;

  VORBaseUnknown* GetKeyObject();
  VORBaseUnknown_var GetLinkInfo();
  HRESULT SetLinkInfo(VORBaseUnknown* iLink);
  HRESULT IsUsableInUIContext(VORPathElement* iUIPath);

  // Whether the descriptor still designates a valid chain of instances; the descriptor itself is not changed.
  bool IsLinkResolvable(VORBaseUnknown* iLink);
  using VORPlxExtVisuFilterable::SetFilterableStatus;

 protected:
  VORPlxFilterableStatus EvaluateFilterability(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) override;
  void StartFilterableStatusChangeListening() override;
  void StopFilterableStatusChangeListening() override;

 private:
  VORBaseUnknown_var BuildVODFromVirtualObject(VORBaseUnknown* iObject);
  VORBaseUnknown_var BuildVODFromPLOInfo(VORBaseUnknown* iObject);
  VORBaseUnknown_var CreatePLOInfo();

  VORBaseUnknown_var _link;
  VORASMLinkPLMEventListener* _eventListener = nullptr;
  VORBaseUnknown* _keyObject = nullptr;
  int _deactivated = 0;
};

class VORASMLinkPLMEventListener : public VORPLMModelerEventListenerAdaptor {
  VOR_DECLARE_CLASS(VORASMLinkPLMEventListener)
 public:
  explicit VORASMLinkPLMEventListener(VORMelASMLinkFilterable* iFilterable);
  ~VORASMLinkPLMEventListener() override;
  void StartListening();
  void StopListening();
  HRESULT ProcessEvent(const VORPLMModelerEvent& iEvent) override;
  // Leaves the event register, once.
  void Unregister();
  bool IsListening() const { return _listening != 0; }

 private:
  VORMelASMLinkFilterable* _filterable;
  unsigned char _listening = 0;
  unsigned char _unregistered = 0;
};
