// Receives the change event of a part for a body or geometrical-set filterable: callbacks go to event
// subscribers only, and the filterable lets go of it before it dies.
#pragma once
#include "VOREventSubscriber.h"

class VORPlxPartGSVisuFilterableAdapter;

class VORPlxPartChangeSubscriber : public VOREventSubscriber {
 public:
  explicit VORPlxPartChangeSubscriber(VORPlxPartGSVisuFilterableAdapter* iFilterable) : _filterable(iFilterable) {}
  void OnPartChange(VORBaseUnknown* iPublisher, const char* iEventName, void* iNotification, void* iData,
                    int iCallbackId);
  void Detach() { _filterable = nullptr; }

 private:
  VORPlxPartGSVisuFilterableAdapter* _filterable;
};
