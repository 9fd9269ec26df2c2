// The notice that an object was removed from a filter.
#pragma once
#include "VORModifyFilterObjectBase.h"

class VOR_EXPORT VORModifyFilterObjectRemoved : public VORModifyFilterObjectBase {
  VOR_DECLARE_CLASS(VORModifyFilterObjectRemoved)
 public:
  VORModifyFilterObjectRemoved(VORBaseUnknown* iSender, const VORIPlxVisuFilterAccess_var& iFilter,
                          const VORBaseUnknown_var& iObject);
  ~VORModifyFilterObjectRemoved() override;
  VORModelNotification* Clone() const override;
};
