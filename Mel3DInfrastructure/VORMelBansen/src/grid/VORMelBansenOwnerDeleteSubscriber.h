// Receives the delete event of a grid owner's view for the owner: callbacks go to event subscribers only.
#pragma once
#include "VOREventSubscriber.h"

class VOREMelBansenOwner;

class VORMelBansenOwnerDeleteSubscriber : public VOREventSubscriber {
 public:
  explicit VORMelBansenOwnerDeleteSubscriber(VOREMelBansenOwner* iOwner) : _owner(iOwner) {}
  void OnDelete(VORBaseUnknown* iPublisher, const char* iEventName, void* iNotification, void* iData,
                int iCallbackId);

 private:
  // The owner holds this subscriber and outlives it.
  VOREMelBansenOwner* _owner;
};
