/*
 * Makes descriptors, either by duplicating a given one or through the factory component found by
 * its name. Failures come back as a null handle, without the cause.
 */
#include "VORMelContextualLinkServices.h"

#include "VORBOA.h"

PLMIOmbVirtualObjectDescriptor_var VORMelContextualLinkServices::DuplicateVOD(
    const PLMIOmbVirtualObjectDescriptor_var& iDescriptor) {
  if (!iDescriptor) return nullptr;
  VORBaseUnknown_var copy;
  if (FAILED(iDescriptor->Duplicate(copy))) return nullptr;
  return PLMIOmbVirtualObjectDescriptor_var(copy);
}

PLMIOmbVirtualObjectDescriptor_var VORMelContextualLinkServices::InstantiateEmptyVOD() {
  PLMIOmbVirtualObjectDescriptorFactory* factory = nullptr;
  VORInstantiateComponent("PLMOmbVirtualObjectDescriptorFactory", PLMIOmbVirtualObjectDescriptorFactory::ClassId(),
                          reinterpret_cast<void**>(&factory));
  if (!factory) return nullptr;
  VORBaseUnknown_var created;
  factory->CreateDescriptor(created);
  // The raw factory pointer holds its own reference and must be released; the new descriptor is
  // held separately by the handle. If its creation failed, that handle is empty and so is the
  // result.
  factory->Release();
  return PLMIOmbVirtualObjectDescriptor_var(created);
}
