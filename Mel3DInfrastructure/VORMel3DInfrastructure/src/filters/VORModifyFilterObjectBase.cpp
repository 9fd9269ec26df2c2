/*
 * Common part of the notices that pair a filter with one object: it stores both and asserts when
 * either is empty.
 */
#include "VORModifyFilterObjectBase.h"

#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORModifyFilterObjectBase, Implementation, VORModify, "VORNull")

VORModifyFilterObjectBase::VORModifyFilterObjectBase(VORBaseUnknown* iSender,
                                                     const VORIPlxVisuFilterAccess_var& iFilter,
                                                     const VORBaseUnknown_var& iObject)
    : VORModify(iSender, IID_VORBaseUnknown, 1), _object(iObject), _filter(iFilter) {
  // The notice is built all the same: its receivers decide what an incomplete one means.
  if (!_filter)
    VOR_ASSERT_NULL_HANDLER();
  else if (!_object)
    VOR_ASSERT_NULL_HANDLER();
}

VORModifyFilterObjectBase::~VORModifyFilterObjectBase() = default;

// Derived notices must override this, since a notice of the bare base cannot be copied: the call
// asserts and hands back null.
VORModelNotification* VORModifyFilterObjectBase::Clone() const {
  VOR_ASSERT_MESSAGE("You can't close this abstract class");
  return nullptr;
}
