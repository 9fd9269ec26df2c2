// The link of a layout view to its visualization filter: reading and changing the filter, declaring it updated,
// and the listeners told of each change.
#pragma once
#include "VORClassMacros.h"
#include "VORIPlxVisuFilterAccess.h"

class VOR_EXPORT VORIPlxViewVisuFilter : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxViewVisuFilter)
 public:
  // The filter in the interface asked for: S_OK, S_FALSE without filter, E_FAIL when it lacks the interface.
  virtual HRESULT GetFilter(const IID& iInterfaceId, void** oFilter) = 0;
  // A null filter detaches the view from its filter.
  virtual HRESULT SetFilter(VORBaseUnknown* iFilter) = 0;
  virtual HRESULT UpdateFilter() = 0;
  virtual HRESULT AddListener(VORBaseUnknown* iListener) = 0;
  virtual HRESULT RemoveListener(VORBaseUnknown* iListener) = 0;
  // Whether the view accepts this filter; asked before every change.
  virtual bool IsFilterValid(const VORIPlxVisuFilterAccess_var& iFilter) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxViewVisuFilter)
