// Event callbacks: a subscriber asks to be called back when a publisher sends a named event.
#pragma once
#include "VORClassMacros.h"

class VOREventSubscriber;

// Callback of a subscriber: (publisher, event name, the notification sent, the data given at subscription, id).
typedef void (VOREventSubscriber::*VORSubscriberMethod)(VORBaseUnknown* iPublisher, const char* iEventName,
                                                        void* iNotification, void* iData, int iCallbackId);

class VOR_EXPORT VOREventSubscriber : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VOREventSubscriber)
 public:
  VOREventSubscriber();
  ~VOREventSubscriber() override;
};

// Publishers are known by their identity (GetImpl), so an extension may subscribe for its feature.
// Answers the callback's id, 0 when refused (a null argument or event name).
VOR_EXPORT int AddCallback(VOREventSubscriber* iSubscriber, VORBaseUnknown* iPublisher, const char* iEventName,
                           VORSubscriberMethod iCallback, void* iData);
VOR_EXPORT void RemoveCallback(VOREventSubscriber* iSubscriber, VORBaseUnknown* iPublisher, int iCallbackId);
// Sends an event: every callback of that publisher and name registered before the send and still
// registered when its turn comes is called once, so a callback may remove itself or another one.
VOR_EXPORT int VORDispatchEvent(VORBaseUnknown* iPublisher, const char* iEventName, void* iNotification);
// Callbacks registered now for a publisher.
VOR_EXPORT int VORCallbackCount(VORBaseUnknown* iPublisher);

#define VOR_CALLBACK(Method) static_cast<VORSubscriberMethod>(Method)
