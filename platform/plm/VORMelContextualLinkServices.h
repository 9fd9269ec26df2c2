// Services on the contextual links of the drafting application: copies of virtual object descriptors.
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"

class VOR_EXPORT VORMelContextualLinkServices {
 public:
  // A new descriptor designating what the given one designates; null for none.
  static PLMIOmbVirtualObjectDescriptor_var DuplicateVOD(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor);
  // A new descriptor that designates nothing yet; null when none can be made.
  static PLMIOmbVirtualObjectDescriptor_var InstantiateEmptyVOD();
};
