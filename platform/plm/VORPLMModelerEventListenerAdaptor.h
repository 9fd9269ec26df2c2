// Base of PLM modeler event listeners: keeps the commit mode and the event filter, and hands each event the
// filter accepts to ProcessEvent.
#pragma once
#include "VORIPLMModelerEventListener.h"
#include "VORPLMModelerEventFilter.h"

class VOR_EXPORT VORPLMModelerEventListenerAdaptor : public VORIPLMModelerEventListener {
 public:
  VORPLMModelerEventListenerAdaptor();
  ~VORPLMModelerEventListenerAdaptor() override;
  HRESULT OnPLMModelerEvent(const VORPLMModelerEvent& iEvent) override;
  void SetCommitMode(int iMode) { _commitMode = iMode; }
  int GetCommitMode() const { return _commitMode; }
  void SetEventFilter(const VORPLMModelerEventFilter& iFilter) { _filter = iFilter; }
  const VORPLMModelerEventFilter& GetEventFilter() const { return _filter; }
  virtual HRESULT ProcessEvent(const VORPLMModelerEvent& iEvent);

 private:
  int _commitMode = 0;
  VORPLMModelerEventFilter _filter;
};
