#include "VORMelContextualLinkServices.h"

PLMIOmbVirtualObjectDescriptor_var VORMelContextualLinkServices::DuplicateVOD(
    const PLMIOmbVirtualObjectDescriptor_var& iDescriptor) {
  if (!iDescriptor) return nullptr;
  VORBaseUnknown_var copy;
  if (FAILED(iDescriptor->Duplicate(copy))) return nullptr;
  return PLMIOmbVirtualObjectDescriptor_var(copy);
}
