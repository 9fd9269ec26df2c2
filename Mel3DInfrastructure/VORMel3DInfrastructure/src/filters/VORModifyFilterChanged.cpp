/*
 * Carries a filter and its sender in a change notice; Clone builds a second notice from the same
 * two values and yields null when allocation fails.
 */
#include "VORModifyFilterChanged.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORModifyFilterChanged, Implementation, VORModify, "VORNull")

VORModifyFilterChanged::VORModifyFilterChanged(VORBaseUnknown* iSender, const VORIPlxVisuFilterAccess_var& iFilter)
    : VORModify(iSender, IID_VORBaseUnknown, 1), _filter(iFilter) {}

VORModifyFilterChanged::~VORModifyFilterChanged() = default;

VORModelNotification* VORModifyFilterChanged::Clone() const {
  return new (std::nothrow) VORModifyFilterChanged(GetSender(), _filter);
}
