/*
 * Holds one reference on each filter in its list and puts those filters in force while its
 * children are drawn. Adding, copying, removing and destroying keep the list and the references in
 * step. Draw pushes the filters, draws the children through the base bag, then pops as many as it
 * pushed.
 */
#include "VOR3DFilterBagRep.h"

#include <algorithm>

#include "VORRender.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VOR3DFilterBagRep, Implementation, VOR3DBagRep)

VOR3DFilterBagRep* VOR3DFilterBagRep::CreateRep() { return new (std::nothrow) VOR3DFilterBagRep(); }

VOR3DFilterBagRep::~VOR3DFilterBagRep() { _ReleaseFilters(); }

VOR3DFilterBagRep::VOR3DFilterBagRep(const VOR3DFilterBagRep& iOther) : VOR3DBagRep(iOther), _filters(iOther._filters) {
  for (VORVisFilter* filter : _filters) filter->AddRef();
}

VOR3DFilterBagRep& VOR3DFilterBagRep::operator=(const VOR3DFilterBagRep& iOther) {
  if (this == &iOther) return *this;
  VOR3DBagRep::operator=(iOther);
  std::vector<VORVisFilter*> old = std::move(_filters);
  _filters = iOther._filters;
  // The new references are taken before the old ones go, so a filter present in both lists does
  // not lose its last reference in between.
  for (VORVisFilter* filter : _filters) filter->AddRef();
  for (VORVisFilter* filter : old) filter->Release();
  return *this;
}

void VOR3DFilterBagRep::_ReleaseFilters() {
  // The member list is emptied before the releases, so code that runs when a filter goes away does
  // not find released pointers in it.
  std::vector<VORVisFilter*> filters = std::move(_filters);
  _filters.clear();
  for (VORVisFilter* filter : filters) filter->Release();
}

HRESULT VOR3DFilterBagRep::AddFilter(VORVisFilter* iFilter) {
  if (!iFilter || std::find(_filters.begin(), _filters.end(), iFilter) != _filters.end()) return S_FALSE;
  iFilter->AddRef();
  _filters.push_back(iFilter);
  SetInvalid();
  return S_OK;
}

HRESULT VOR3DFilterBagRep::RemoveFilter(VORVisFilter* iFilter) {
  auto found = std::find(_filters.begin(), _filters.end(), iFilter);
  if (found == _filters.end()) return S_FALSE;
  _filters.erase(found);
  SetInvalid();
  iFilter->Release();
  return S_OK;
}

VORVisFilter* VOR3DFilterBagRep::GetFilter(int iIndex) const {
  return iIndex >= 0 && iIndex < GetFilterCount() ? _filters[static_cast<std::size_t>(iIndex)] : nullptr;
}

void VOR3DFilterBagRep::Draw(VORRender& iRender, int iInheritance) {
  bool apply = iRender.GetFiltersApply() && !_filters.empty();
  if (apply) iRender.PushFilters(_filters);
  VOR3DBagRep::Draw(iRender, iInheritance);
  // The count is read after the children are drawn, so the list must stay the same during the
  // draw.
  if (apply) iRender.PopFilters(static_cast<int>(_filters.size()));
}
