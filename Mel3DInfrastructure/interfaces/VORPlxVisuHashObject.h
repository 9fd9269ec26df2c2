// An in-memory store, built by a host for one filter strategy, that files filterables and the scene paths they
// were met at under keys, and files every filterable ancestor of a stored path too. Holds weak references only.
#pragma once
#include "VORIPlxFilterStrategy.h"
#include "VORLists.h"
#include "VORVar.h"

class VORHashObject;
class VORMelPathElementWR;
class VORPathElement;

class VOR_EXPORT VORPlxVisuHashObject {
 public:
  VORPlxVisuHashObject(int iBucketCount, const VORIPlxFilterStrategy_var& iStrategy);
  virtual ~VORPlxVisuHashObject();
  // The store owns its entries: a copy would delete them twice.
  VORPlxVisuHashObject(const VORPlxVisuHashObject&) = delete;
  VORPlxVisuHashObject& operator=(const VORPlxVisuHashObject&) = delete;

  // Files the filterable (may be null) under the key, with the path when the key is new, then files the nearest
  // filterable ancestor of the path under its own key. S_OK, or E_UNEXPECTED on bad input or a refused entry.
  HRESULT PutInStoreObject(const void* iKey, VORPathElement* iPath, VORBaseUnknown* iFilterable);
  // Appends the filterables of the key that still live, in the entry's order.
  HRESULT GetFilterableList(const void* iKey, VORListValVORBaseUnknown_var& ioList);
  // A new path (the caller releases it) rebuilt from the key's entry; null when there is none or one is gone.
  VORPathElement* GetPathElement(const void* iKey);

 private:
  struct VORPlxVisuHashEntry {
    VORPlxVisuHashEntry() = default;
    ~VORPlxVisuHashEntry();
    VORPlxVisuHashEntry(const VORPlxVisuHashEntry&) = delete;
    VORPlxVisuHashEntry& operator=(const VORPlxVisuHashEntry&) = delete;
    VORMelPathElementWR* _path = nullptr;
    VORListValVORBaseUnknown_WR* _filterables = nullptr;
  };

  const void* ComputeKey(VORBaseUnknown* iObject);
  VORPlxVisuHashEntry* Get(VORBaseUnknown* iObject);
  VORPlxVisuHashEntry* Find(const void* iKey) const;
  // The nearest filterable ancestor above the leaf of ioPath, which is cut down to it; null when none.
  VORBaseUnknown_var FindAncestor(VORPathElement& ioPath);
  void CleanHT();

  VORHashObject* _table = nullptr;
  VORIPlxFilterStrategy_var _strategy;
  VORBaseUnknown_var _2DContext;
  VORBaseUnknown_var _3DContext;
};
