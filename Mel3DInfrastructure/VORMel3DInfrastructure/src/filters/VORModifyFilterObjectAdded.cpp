/*
 * Notice about one object of a filter, which leaves storing and checking both to its base class.
 * Clone goes back through the public constructor, so a copy meets the base's null checks again.
 */
#include "VORModifyFilterObjectAdded.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORModifyFilterObjectAdded, Implementation, VORModifyFilterObjectBase, "VORNull")

VORModifyFilterObjectAdded::VORModifyFilterObjectAdded(VORBaseUnknown* iSender, const VORIPlxVisuFilterAccess_var& iFilter,
                                                 const VORBaseUnknown_var& iObject)
    : VORModifyFilterObjectBase(iSender, iFilter, iObject) {}

VORModifyFilterObjectAdded::~VORModifyFilterObjectAdded() = default;

VORModelNotification* VORModifyFilterObjectAdded::Clone() const {
  return new (std::nothrow) VORModifyFilterObjectAdded(GetSender(), GetFilter(), GetFilteredObject());
}
