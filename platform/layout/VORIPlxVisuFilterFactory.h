// The visualization filters of a filter owner (a layout): creating them, counting them, and the observers told
// when one is added, deleted or the list is reordered.
#pragma once
#include "VORClassMacros.h"
#include "VORPlxFilterTypes.h"

class VOR_EXPORT VORIPlxVisuFilterFactory : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxVisuFilterFactory)
 public:
  // A new filter of the owner, appended to its list, in the interface asked for (a reference for the caller).
  virtual HRESULT CreateFilter(const IID& iInterfaceId, void** oFilter, VORPlxFilterMode iMode) = 0;
  virtual HRESULT CreateFilterFromCapture(const IID& iInterfaceId, void** oFilter, VORBaseUnknown* iCapture) = 0;
  virtual HRESULT GetFilterCount(unsigned int& oCount) = 0;
  // Observers answer VORIFiltersObserver.
  virtual HRESULT AddFiltersListener(VORBaseUnknown* iObserver) = 0;
  virtual HRESULT RemoveFiltersListener(VORBaseUnknown* iObserver) = 0;
  // Called by the owner's host once it has taken a filter out of the list; iValue goes to the observers.
  virtual void FireFilterDeleted(const VORBaseUnknown_var& iFilter, int iValue) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxVisuFilterFactory)
