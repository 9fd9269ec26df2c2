// What an observer of a filter owner hears: a filter added, a filter deleted, the filters reordered.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

class VOR_EXPORT VORIFiltersObserver : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIFiltersObserver)
 public:
  virtual HRESULT OnFilterAdded(VORBaseUnknown* iSender, const VORBaseUnknown_var& iFilter) = 0;
  virtual HRESULT OnFilterDeleted(VORBaseUnknown* iSender, const VORBaseUnknown_var& iFilter, int iValue) = 0;
  virtual HRESULT OnFiltersReordered(VORBaseUnknown* iSender, const VORListValVORBaseUnknown_var& iFilters) = 0;
};
VOR_DECLARE_HANDLE(VORIFiltersObserver)
