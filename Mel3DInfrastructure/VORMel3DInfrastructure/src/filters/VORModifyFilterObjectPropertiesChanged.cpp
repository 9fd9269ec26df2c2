/*
 * Adds a filter type and a one-byte value to the filter and object pair held by the base class.
 */
#include "VORModifyFilterObjectPropertiesChanged.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORModifyFilterObjectPropertiesChanged, Implementation, VORModifyFilterObjectBase,
                                  "VORNull")

VORModifyFilterObjectPropertiesChanged::VORModifyFilterObjectPropertiesChanged(
    VORBaseUnknown* iSender, const VORIPlxVisuFilterAccess_var& iFilter, const VORBaseUnknown_var& iObject,
    VORIPlxVisuFilterAccess::FilterType iFilterType, unsigned char iValue)
    : VORModifyFilterObjectBase(iSender, iFilter, iObject), _filterType(iFilterType), _value(iValue) {}

VORModifyFilterObjectPropertiesChanged::~VORModifyFilterObjectPropertiesChanged() = default;

// The type and value must be passed on along with the base's three arguments; a new field needs
// adding here too, or copies would lose it.
VORModelNotification* VORModifyFilterObjectPropertiesChanged::Clone() const {
  return new (std::nothrow)
      VORModifyFilterObjectPropertiesChanged(GetSender(), GetFilter(), GetFilteredObject(), _filterType, _value);
}
