// Receives the delete event of a filterable's feature for it: callbacks go to event subscribers only.
#pragma once
#include "VOREventSubscriber.h"

class VORPlxExtVisuFilterable;

class VORPlxFilterableDeleteSubscriber : public VOREventSubscriber {
 public:
  explicit VORPlxFilterableDeleteSubscriber(VORPlxExtVisuFilterable* iFilterable) : _filterable(iFilterable) {}
  void OnDelete(VORBaseUnknown* iPublisher, const char* iEventName, void* iNotification, void* iData,
                int iCallbackId);

 private:
  VORPlxExtVisuFilterable* _filterable;
};
