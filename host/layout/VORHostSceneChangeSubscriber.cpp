/*
 * Turns a view's scene event into a frame-mini-box announcement. The view is taken from the
 * event's publisher, so the subscriber keeps no link to it.
 */
#include "VORHostSceneChangeSubscriber.h"

#include "VORIDftFrameMiniBoxController.h"

VOR_IMPLEMENT_CLASS(VORHostSceneChangeSubscriber, Implementation, VOREventSubscriber)

VORHostSceneChangeSubscriber::VORHostSceneChangeSubscriber() = default;
VORHostSceneChangeSubscriber::~VORHostSceneChangeSubscriber() = default;

void VORHostSceneChangeSubscriber::OnSceneChanged(VORBaseUnknown* iPublisher, const char*, void*, void*, int) {
  VORIDftFrameMiniBoxController_var controller(iPublisher);
  if (!controller) return;
  // Only events whose publisher has a controller are counted, and before the call, so a listener
  // reading the count sees the current announcement included.
  ++_announced;
  controller->FireFrameMiniBoxChanged();
}
