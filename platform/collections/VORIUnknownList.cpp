/*
 * Keeps the items in a vector of handles and gives them out by index, with failures reported as
 * E_INVALIDARG.
 */
#include "VORIUnknownList.h"

VOR_IMPLEMENT_INTERFACE(VORIUnknownList, VORBaseUnknown, "6B1C2A10-4E55-4C1D-9A10-0C0FFEE00001")
VOR_IMPLEMENT_CLASS(VORIUnknownListImpl, Implementation, VORIUnknownList)

HRESULT VORIUnknownListImpl::Count(unsigned int* oCount) {
  if (!oCount) return E_INVALIDARG;
  *oCount = static_cast<unsigned int>(_items.size());
  return S_OK;
}

HRESULT VORIUnknownListImpl::Item(unsigned int iIndex, VORBaseUnknown** oItem) {
  if (!oItem) return E_INVALIDARG;
  *oItem = nullptr;
  if (iIndex >= _items.size()) return E_INVALIDARG;
  VORBaseUnknown* item = _items[iIndex]._raw();
  // The caller's own reference keeps the item valid after the list drops it. A stored null is
  // answered as null with S_OK.
  if (item) item->AddRef();
  *oItem = item;
  return S_OK;
}

HRESULT VORIUnknownListImpl::Add(unsigned int iIndex, VORBaseUnknown* iItem) {
  // Unlike Item and Remove, a large index is no error: index 5 in a list of two adds at index 2.
  if (iIndex >= _items.size())
    _items.emplace_back(iItem);
  else
    _items.insert(_items.begin() + iIndex, VORBaseUnknown_var(iItem));
  return S_OK;
}

HRESULT VORIUnknownListImpl::Remove(unsigned int iIndex) {
  if (iIndex >= _items.size()) return E_INVALIDARG;
  _items.erase(_items.begin() + iIndex);
  return S_OK;
}
