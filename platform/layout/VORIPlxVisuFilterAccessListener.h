// What host modules hear of a filter: objects added and removed, filter info set, refreshes.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIPlxVisuFilterAccessListener : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxVisuFilterAccessListener)
 public:
  virtual HRESULT OnSetFilterInfo(VORBaseUnknown* iFilter, VORBaseUnknown* iObject, int iFilterType,
                                  unsigned char iValue) = 0;
  virtual HRESULT OnAddObject(VORBaseUnknown* iFilter, VORBaseUnknown* iObject) = 0;
  virtual HRESULT OnRemoveObject(VORBaseUnknown* iFilter, VORBaseUnknown* iObject) = 0;
  virtual HRESULT OnRefresh(VORBaseUnknown* iFilter) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxVisuFilterAccessListener)
