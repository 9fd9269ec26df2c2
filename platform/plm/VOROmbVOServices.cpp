/*
 * Turns a descriptor into an occurrence in two steps: the root reference gives its root
 * occurrence, and the instances are then followed down from there. A failing step gives null.
 */
#include "VOROmbVOServices.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORPLMOccurrenceWrapper.h"

VORBaseUnknown_var VOROmbVOServices::GetLinkableFromVOD(VORBaseUnknown* iDescriptor, bool) {
  PLMIOmbVirtualObjectDescriptor_var descriptor(iDescriptor);
  // The check has to come first, because GetComponentPath returns dead instances as empty handles;
  // after it, every instance is alive and lies under the reference before it.
  if (!descriptor || FAILED(descriptor->CheckDescriptor())) return nullptr;
  VORBaseUnknown_var root;
  VORListValVORBaseUnknown_var instances;
  if (FAILED(descriptor->GetRootComponent(root)) || FAILED(descriptor->GetComponentPath(instances))) return nullptr;
  VORPLMOccurrenceWrapper wrapper(root._raw());
  VORBaseUnknown_var occurrence;
  if (!wrapper.IsValid() || FAILED(wrapper.GetRootOccurrence(occurrence))) return nullptr;
  VORPLMOccurrenceWrapper leaf(occurrence._raw(), instances);
  return leaf.GetLeafOccurrence();
}
