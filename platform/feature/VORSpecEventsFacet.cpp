/*
 * Gives a feature's VORISpecEvents interface as a separate object that has the feature as its
 * principal.
 */
#include "VORSpecEventsFacet.h"

#include "VORSpecObjectImpl.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORSpecEventsFacet, Implementation, VORISpecEvents)

VORSpecEventsFacet::VORSpecEventsFacet(VORSpecObjectImpl* iOwner) { _VORSetPrincipal(iOwner); }

const char* VORSpecEventsFacet::GetDeleteEventName() { return DeleteEventName(); }
