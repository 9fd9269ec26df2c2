/*
 * Notice with the same content as its base class, so receivers tell it apart by its class alone.
 * Clone must therefore build this very class, and gives null if memory runs out.
 */
#include "VORModifyFilterObjectRemoved.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORModifyFilterObjectRemoved, Implementation, VORModifyFilterObjectBase, "VORNull")

VORModifyFilterObjectRemoved::VORModifyFilterObjectRemoved(VORBaseUnknown* iSender, const VORIPlxVisuFilterAccess_var& iFilter,
                                                 const VORBaseUnknown_var& iObject)
    : VORModifyFilterObjectBase(iSender, iFilter, iObject) {}

VORModifyFilterObjectRemoved::~VORModifyFilterObjectRemoved() = default;

VORModelNotification* VORModifyFilterObjectRemoved::Clone() const {
  return new (std::nothrow) VORModifyFilterObjectRemoved(GetSender(), GetFilter(), GetFilteredObject());
}
