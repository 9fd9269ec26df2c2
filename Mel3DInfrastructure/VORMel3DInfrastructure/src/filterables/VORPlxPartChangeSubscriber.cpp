/*
 * Passes a part's change event on to the filterable behind it, and ignores the event once Detach
 * has cleared the pointer.
 */
#include "VORPlxPartChangeSubscriber.h"

#include "VORPlxPartGSVisuFilterableAdapter.h"

void VORPlxPartChangeSubscriber::OnPartChange(VORBaseUnknown* iPublisher, const char* iEventName,
                                              void* iNotification, void* iData, int iCallbackId) {
  if (_filterable) _filterable->OnPartChange(iPublisher, iEventName, iNotification, iData, iCallbackId);
}
