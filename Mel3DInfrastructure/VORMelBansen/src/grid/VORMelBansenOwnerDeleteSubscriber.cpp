/*
 * Hands the view's delete event to the owner's OnViewDeleted.
 */
#include "VORMelBansenOwnerDeleteSubscriber.h"

#include "VOREMelBansenOwner.h"

void VORMelBansenOwnerDeleteSubscriber::OnDelete(VORBaseUnknown*, const char*, void*, void*, int) {
  if (_owner) _owner->OnViewDeleted();
}
