// The register of PLM modeler event listeners; the modeler sends its events through it.
#pragma once
#include "VORIPLMModelerEventListener.h"

class VOR_EXPORT VORIPLMModelerEventRegister : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPLMModelerEventRegister)
 public:
  // The listener is held until unregistered; the object (may be null) narrows what it hears.
  virtual HRESULT RegisterListener(VORBaseUnknown* iObject, VORIPLMModelerEventListener* iListener) = 0;
  virtual HRESULT UnregisterListener(VORBaseUnknown* iObject, VORIPLMModelerEventListener* iListener) = 0;
  // Every listener registered when the send starts and still registered at its turn hears the event.
  virtual HRESULT SendEvent(const VORPLMModelerEvent& iEvent) = 0;
  virtual int ListenerCount() = 0;
};
VOR_DECLARE_HANDLE(VORIPLMModelerEventRegister)

class VOR_EXPORT VORPLMModelerEventProvider {
 public:
  static VORIPLMModelerEventRegister_var GetEventRegister();
};
