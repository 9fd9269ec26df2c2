// The process-wide register of PLM modeler event listeners, made when the platform loads.
#pragma once
#include <utility>
#include <vector>

#include "VORIPLMModelerEventRegister.h"

// Holds a counted reference to each registered listener, so a listener that is not unregistered
// lives as long as the register does.
class VORPLMModelerEventRegister : public VORIPLMModelerEventRegister {
  VOR_DECLARE_CLASS(VORPLMModelerEventRegister)
 public:
  HRESULT RegisterListener(VORBaseUnknown* iObject, VORIPLMModelerEventListener* iListener) override;
  HRESULT UnregisterListener(VORBaseUnknown* iObject, VORIPLMModelerEventListener* iListener) override;
  HRESULT SendEvent(const VORPLMModelerEvent& iEvent) override;
  // Counts registrations, not distinct listeners: one listener registered for two objects counts
  // as 2.
  int ListenerCount() override { return static_cast<int>(_listeners.size()); }

 private:
  std::vector<std::pair<VORBaseUnknown_WR, VORIPLMModelerEventListener_var>> _listeners;
};
