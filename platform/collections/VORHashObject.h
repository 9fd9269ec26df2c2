// Hash table from a pointer key to a pointer value; keys and values are untyped and not owned. Grows as it fills.
#pragma once
#include <unordered_map>

#include "VORBaseUnknown.h"

class VOR_EXPORT VORHashObject {
 public:
  explicit VORHashObject(int iBuckets = 1001);
  // Adds or replaces; answers 1 when the key was new.
  int Put(const void* iKey, void* iValue);
  // The value of the key, null when absent (or stored as null: see Locate).
  void* Get(const void* iKey) const;
  // 1 when the key is present.
  int Locate(const void* iKey) const;
  int Remove(const void* iKey);
  void RemoveAll() { _table.clear(); }
  int Size() const { return static_cast<int>(_table.size()); }

  template <class Visit>
  void ForEach(Visit iVisit) const {
    for (auto& [key, value] : _table) iVisit(key, value);
  }

 private:
  std::unordered_map<const void*, void*> _table;
};
