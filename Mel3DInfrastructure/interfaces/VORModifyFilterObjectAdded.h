// The notice that an object was added to a filter.
#pragma once
#include "VORModifyFilterObjectBase.h"

class VOR_EXPORT VORModifyFilterObjectAdded : public VORModifyFilterObjectBase {
  VOR_DECLARE_CLASS(VORModifyFilterObjectAdded)
 public:
  VORModifyFilterObjectAdded(VORBaseUnknown* iSender, const VORIPlxVisuFilterAccess_var& iFilter,
                          const VORBaseUnknown_var& iObject);
  ~VORModifyFilterObjectAdded() override;
  VORModelNotification* Clone() const override;
};
