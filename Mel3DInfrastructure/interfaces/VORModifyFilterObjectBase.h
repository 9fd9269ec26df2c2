// Base of the notices about one object of a filter: the object and the filter concerned.
#pragma once
#include "VORIPlxVisuFilterAccess.h"
#include "VORModify.h"

class VOR_EXPORT VORModifyFilterObjectBase : public VORModify {
  VOR_DECLARE_CLASS(VORModifyFilterObjectBase)
 public:
  ~VORModifyFilterObjectBase() override;
  // Only the concrete notices can be copied.
  VORModelNotification* Clone() const override;
  const VORBaseUnknown_var& GetFilteredObject() const { return _object; }
  const VORIPlxVisuFilterAccess_var& GetFilter() const { return _filter; }

 protected:
  VORModifyFilterObjectBase(VORBaseUnknown* iSender, const VORIPlxVisuFilterAccess_var& iFilter,
                            const VORBaseUnknown_var& iObject);

 private:
  VORBaseUnknown_var _object;
  VORIPlxVisuFilterAccess_var _filter;
};
