// The notice that the filter properties of one object changed: which filter type, and its new value.
#pragma once
#include "VORModifyFilterObjectBase.h"

class VOR_EXPORT VORModifyFilterObjectPropertiesChanged : public VORModifyFilterObjectBase {
  VOR_DECLARE_CLASS(VORModifyFilterObjectPropertiesChanged)
 public:
  VORModifyFilterObjectPropertiesChanged(VORBaseUnknown* iSender, const VORIPlxVisuFilterAccess_var& iFilter,
                                         const VORBaseUnknown_var& iObject,
                                         VORIPlxVisuFilterAccess::FilterType iFilterType, unsigned char iValue);
  ~VORModifyFilterObjectPropertiesChanged() override;
  VORModelNotification* Clone() const override;
  VORIPlxVisuFilterAccess::FilterType GetFilterType() const { return _filterType; }
  unsigned char GetValue() const { return _value; }

 private:
  VORIPlxVisuFilterAccess::FilterType _filterType;
  unsigned char _value;
};
