// The platform's 1-based lists of handles and weak references.
#pragma once
#include <vector>

#include "VORVar.h"

class VOR_EXPORT VORListValVORBaseUnknown_var {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  // Positions run from 1 to Size(); any other answers an empty handle.
  VORBaseUnknown_var operator[](int iPosition) const;
  void Append(const VORBaseUnknown_var& iItem) { _items.push_back(iItem); }
  // Room for iCount items in all, so that appending up to there moves nothing.
  void Reserve(int iCount) {
    if (iCount > 0) _items.reserve(static_cast<std::size_t>(iCount));
  }
  // A position beyond Size() + 1 appends.
  void InsertAt(int iPosition, const VORBaseUnknown_var& iItem);
  void ReplaceAt(int iPosition, const VORBaseUnknown_var& iItem);
  // Position of the first item with the same identity, from iFrom on; 0 when absent.
  int Locate(const VORBaseUnknown* iItem, int iFrom = 1) const;
  int RemoveValue(const VORBaseUnknown* iItem);
  void RemovePosition(int iPosition);
  void RemoveAll() { _items.clear(); }

 private:
  std::vector<VORBaseUnknown_var> _items;
};

class VOR_EXPORT VORListValVORBaseUnknown_WR {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  VORBaseUnknown_WR operator[](int iPosition) const;
  void Append(const VORBaseUnknown_WR& iItem) { _items.push_back(iItem); }
  void InsertAt(int iPosition, const VORBaseUnknown_WR& iItem);
  // Position of the first item made from an object of the same identity, from iFrom on; 0 when absent.
  int Locate(const VORBaseUnknown* iItem, int iFrom = 1) const;
  int RemoveValue(const VORBaseUnknown* iItem);
  void RemovePosition(int iPosition);
  void RemoveAll() { _items.clear(); }
  // Drops the references whose object is gone.
  void RemoveDead();

 private:
  std::vector<VORBaseUnknown_WR> _items;
};

// A vector of object handles, 0-based.
class VOR_EXPORT VOROmxBaseVector {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  VORBaseUnknown_var operator[](int iIndex) const {
    return iIndex >= 0 && iIndex < Size() ? _items[static_cast<std::size_t>(iIndex)] : VORBaseUnknown_var();
  }
  void Append(const VORBaseUnknown_var& iItem) { _items.push_back(iItem); }
  void RemoveAll() { _items.clear(); }

 private:
  std::vector<VORBaseUnknown_var> _items;
};
