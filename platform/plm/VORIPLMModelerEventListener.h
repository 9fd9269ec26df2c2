// Listener of PLM modeler events, registered with the event register.
#pragma once
#include "VORClassMacros.h"
#include "VORPLMModelerEvent.h"

class VOR_EXPORT VORIPLMModelerEventListener : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLMModelerEventListener)
 public:
  virtual HRESULT OnPLMModelerEvent(const VORPLMModelerEvent& iEvent) = 0;
};
VOR_DECLARE_HANDLE(VORIPLMModelerEventListener)
