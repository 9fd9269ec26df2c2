// Test subscriber of features' delete events: it records what it hears and can run a step inside the callback.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "VOREventSubscriber.h"
#include "VORISpecObject.h"

class VORTestDeleteListener : public VOREventSubscriber {
 public:
  struct Heard {
    const VORBaseUnknown* publisher;  // identity only: the listener must not keep the feature alive
    std::string event;
    int callbackId;
  };

  // Subscribes to the delete event of a feature (or of an extension standing for it); answers the callback id.
  int Subscribe(VORBaseUnknown* iPublisher) {
    VORISpecEvents_var events(iPublisher);
    if (!events) return 0;
    return AddCallback(this, iPublisher, events->GetDeleteEventName(),
                       VOR_CALLBACK(&VORTestDeleteListener::OnDelete), nullptr);
  }

  void OnDelete(VORBaseUnknown* iPublisher, const char* iEventName, void*, void*, int iCallbackId) {
    heard.push_back({iPublisher->GetImpl(), iEventName, iCallbackId});
    if (during) during(iPublisher, iCallbackId);
  }

  std::vector<Heard> heard;
  std::function<void(VORBaseUnknown* iPublisher, int iCallbackId)> during;
};
