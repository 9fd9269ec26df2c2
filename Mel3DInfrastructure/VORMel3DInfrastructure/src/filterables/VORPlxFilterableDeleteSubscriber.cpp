/*
 * Passes the delete event with its arguments unchanged to the filterable, or drops it when the
 * pointer is null.
 */
#include "VORPlxFilterableDeleteSubscriber.h"

#include "VORPlxExtVisuFilterable.h"

void VORPlxFilterableDeleteSubscriber::OnDelete(VORBaseUnknown* iPublisher, const char* iEventName,
                                                void* iNotification, void* iData, int iCallbackId) {
  if (_filterable) _filterable->OnDeleteEvent(iPublisher, iEventName, iNotification, iData, iCallbackId);
}
