// A filter's in-memory table from an object's key to the implementation of its record (or null).
#pragma once
#include "VORHashObject.h"
#include "VORLists.h"

class VORPlxFilteredObjectTable {
 public:
  VORPlxFilteredObjectTable();
  ~VORPlxFilteredObjectTable();
  VORPlxFilteredObjectTable(const VORPlxFilteredObjectTable&) = delete;
  VORPlxFilteredObjectTable& operator=(const VORPlxFilteredObjectTable&) = delete;

  // The object's VORIPlxFilterKey key when it has one, its implementation otherwise; null for no object.
  static VORBaseUnknown* GetFilterKey(VORBaseUnknown* iObject);
  // Files the record under the object's key; the object is kept while the table lives so the key stays valid.
  int Put(VORBaseUnknown* iObject, VORBaseUnknown* iRecord);
  VORBaseUnknown* Get(VORBaseUnknown* iObject) const;
  // The objects ever registered, in order.
  const VORListValVORBaseUnknown_var& Objects() const { return _objects; }

 private:
  VORHashObject* _hash;
  VORListValVORBaseUnknown_var _objects;
};
