// Hears the scene-changed event of a host view and announces it through the view's frame-mini-box controller.
#pragma once
#include "VOREventSubscriber.h"

class VOR_EXPORT VORHostSceneChangeSubscriber : public VOREventSubscriber {
  VOR_DECLARE_CLASS(VORHostSceneChangeSubscriber)
 public:
  // The event a host view sends when something of its scene has moved.
  static constexpr const char* kSceneChangedEvent = "VORHostSceneChanged";

  VORHostSceneChangeSubscriber();
  ~VORHostSceneChangeSubscriber() override;
  void OnSceneChanged(VORBaseUnknown* iPublisher, const char* iEventName, void* iNotification, void* iData,
                      int iCallbackId);
  int GetAnnouncedCount() const { return _announced; }

 private:
  int _announced = 0;
};
