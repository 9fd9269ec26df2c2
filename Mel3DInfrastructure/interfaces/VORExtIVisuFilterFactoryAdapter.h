// Base of the filter owners that host modules derive: filters created in the owner's container and kept in its
// "FilterList" attribute, handed out by position, counted, reordered, and observers told of each change.
#pragma once
#include "VORIPlxVisuFilterFactory.h"
#include "VORLists.h"
#include "VORObservable.h"

class VOR_EXPORT VORExtIVisuFilterFactoryAdapter : public VORIPlxVisuFilterFactory {
  VOR_DECLARE_CLASS(VORExtIVisuFilterFactoryAdapter)
 public:
  VORExtIVisuFilterFactoryAdapter();
  ~VORExtIVisuFilterFactoryAdapter() override;

  HRESULT CreateFilter(const IID& iInterfaceId, void** oFilter, VORPlxFilterMode iMode) override;
  // Filters made from a capture are not supported by this owner.
  HRESULT CreateFilterFromCapture(const IID& iInterfaceId, void** oFilter, VORBaseUnknown* iCapture) override;
  HRESULT GetFilterCount(unsigned int& oCount) override;
  HRESULT AddFiltersListener(VORBaseUnknown* iObserver) override;
  HRESULT RemoveFiltersListener(VORBaseUnknown* iObserver) override;
  void FireFilterDeleted(const VORBaseUnknown_var& iFilter, int iValue) override;

  // The filter at a 1-based position, in the interface asked for.
  HRESULT GetFilter(unsigned int iIndex, const IID& iInterfaceId, void** oFilter);
  // The same filters in a new order; S_FALSE when nothing moved.
  HRESULT ReorderFilters(const VORListValVORBaseUnknown_var& iFilters);

 protected:
  virtual const char* GetAttributFilterName();
  HRESULT CreateFilterInternal(const IID& iInterfaceId, void** oFilter, VORPlxFilterMode iMode);
  void FireFilterAdded(const VORBaseUnknown_var& iFilter);
  void FireFiltersReordered(const VORListValVORBaseUnknown_var& iFilters);

 private:
  void _Fire(const VORListValVORBaseUnknown_var& iFilters, int iKind, int iValue);

  VOROvoObservable _observers;
};
