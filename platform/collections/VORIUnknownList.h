// An interface-pointer list, 0-based, and its implementation.
#pragma once
#include <vector>

#include "VORClassMacros.h"

class VOR_EXPORT VORIUnknownList : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIUnknownList)
 public:
  virtual HRESULT Count(unsigned int* oCount) = 0;
  // The item at a 0-based index, with a reference for the caller.
  virtual HRESULT Item(unsigned int iIndex, VORBaseUnknown** oItem) = 0;
  // Inserts at a 0-based index; an index at or past the end appends.
  virtual HRESULT Add(unsigned int iIndex, VORBaseUnknown* iItem) = 0;
  virtual HRESULT Remove(unsigned int iIndex) = 0;
};
VOR_DECLARE_HANDLE(VORIUnknownList)

class VOR_EXPORT VORIUnknownListImpl : public VORIUnknownList {
  VOR_DECLARE_CLASS(VORIUnknownListImpl)
 public:
  HRESULT Count(unsigned int* oCount) override;
  HRESULT Item(unsigned int iIndex, VORBaseUnknown** oItem) override;
  HRESULT Add(unsigned int iIndex, VORBaseUnknown* iItem) override;
  HRESULT Remove(unsigned int iIndex) override;

 private:
  std::vector<VORBaseUnknown_var> _items;
};
