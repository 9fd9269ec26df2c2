/*
 * Maps a key taken from an object to a path and a list of weakly held filterables.
 * PutInStoreObject files a path under its key, then climbs to the nearest filterable ancestor and
 * files the shortened path there, and so on upwards, so one filing can create entries for the
 * whole chain. The contexts read from the strategy at construction serve every ancestor test. The
 * table knows its entries as raw pointers, so CleanHT has to delete them before it deletes the
 * table.
 */
#include "VORPlxVisuHashObject.h"

#include <new>

#include "VORHashObject.h"
#include "VORIPlxFilterKey.h"
#include "VORIPlxVisuFilterable.h"
#include "VORMelFilterToolbox.h"
#include "VORMelPathElementWR.h"
#include "VORPathElement.h"
#include "VORSysLog.h"

namespace {
// The codes by which a filterable says it can be filtered at all (filterable, not now, or under conditions).
bool IsFilterableAnswer(HRESULT iResult) { return iResult == S_OK || iResult == S_FALSE || iResult == 0x00040202; }
}  // namespace

// The entry owns its list and one reference on its path, so deleting a half-built entry after a
// failed filing frees both.
VORPlxVisuHashObject::VORPlxVisuHashEntry::~VORPlxVisuHashEntry() {
  if (_path) _path->Release();
  delete _filterables;
}

VORPlxVisuHashObject::VORPlxVisuHashObject(int iBucketCount, const VORIPlxFilterStrategy_var& iStrategy)
    : _strategy(iStrategy) {
  if (_strategy) _strategy->GetContext(_2DContext, _3DContext);
  // A failed allocation leaves _table null, which the filing, reading and cleaning methods test
  // for.
  _table = new (std::nothrow) VORHashObject(iBucketCount);
}

VORPlxVisuHashObject::~VORPlxVisuHashObject() {
  CleanHT();
  _3DContext = VORBaseUnknown_var();
  _2DContext = VORBaseUnknown_var();
  _strategy = VORIPlxFilterStrategy_var();
}

// iFilterable may be null, or lack the filterable interface: the entry is then made for its path
// alone. Ancestors are filed this way.
HRESULT VORPlxVisuHashObject::PutInStoreObject(const void* iKey, VORPathElement* iPath, VORBaseUnknown* iFilterable) {
  if (!iKey || !iPath || !_table) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORIPlxVisuFilterable_var filterable;
  if (iFilterable) filterable = iFilterable;

  if (VORPlxVisuHashEntry* entry = Find(iKey)) {
    // A later filing puts its filterable first; the path of the first filing stays.
    if (filterable && !entry->_filterables->Locate(iFilterable))
      entry->_filterables->InsertAt(1, VORBaseUnknown_WR(iFilterable));
  } else {
    VORPlxVisuHashEntry* created = new (std::nothrow) VORPlxVisuHashEntry;
    if (!created) return E_UNEXPECTED;
    // Kept in this form rather than as iPath itself; GetPathElement rebuilds an ordinary path from
    // it.
    created->_path = CreatePathElementWR(*iPath);
    created->_filterables = new (std::nothrow) VORListValVORBaseUnknown_WR;
    if (!created->_filterables) {
      delete created;
      return E_UNEXPECTED;
    }
    if (filterable) created->_filterables->Append(VORBaseUnknown_WR(iFilterable->GetImpl(0)));
    // Until Put succeeds the entry still belongs to this method, hence the delete on failure.
    if (_table->Put(iKey, created) != 1) {
      VOR_ASSERT_BOOL();
      delete created;
      return E_UNEXPECTED;
    }
  }

  // FindAncestor shortens the path it is given, so it works on a clone and the caller's path stays
  // whole. The object's own entry is already filed, so trouble from here on still returns S_OK.
  VORPathElement* shorter = iPath->Clone();
  if (!shorter) return S_OK;
  // The recursive filing goes on upwards from the ancestor, so every filterable ancestor gets its entry.
  if (VORBaseUnknown_var ancestor = FindAncestor(*shorter)) {
    if (const void* key = ComputeKey(ancestor)) PutInStoreObject(key, shorter, nullptr);
  }
  shorter->Release();
  return S_OK;
}

// Removes at least one leaf before it returns an ancestor, which is what ends the recursion in
// PutInStoreObject. For a path root, middle, leaf where only the root is filterable, it drops two
// elements and returns the root; the next call sees size 1 and returns empty.
VORBaseUnknown_var VORPlxVisuHashObject::FindAncestor(VORPathElement& ioPath) {
  while (ioPath.GetSize() > 1) {
    ioPath.RemoveLeafElement();
    VORBaseUnknown* leaf = ioPath[ioPath.GetSize() - 1];
    if (!leaf) continue;
    if (VORIPlxVisuFilterable_var filterable = leaf) {
      // An element that has the interface but refuses is not tried as a component: the walk moves
      // on to the element above.
      if (IsFilterableAnswer(filterable->IsFilterable(_2DContext._raw(), _3DContext._raw())))
        return VORBaseUnknown_var(leaf);
    } else if (VORMelFilterToolbox::IsPLMComponent(VORBaseUnknown_var(leaf)) &&
               VORMelFilterToolbox::IsPathValidForASMLinkFiltering(_strategy, &ioPath) == S_OK) {
      // A link that cannot be built stands for nothing: the walk ends without ancestor.
      return VORMelFilterToolbox::CreateASMLinkFromPath(_strategy, &ioPath);
    }
  }
  return VORBaseUnknown_var();
}

// Adds to ioList without emptying it. An unknown key is no error and adds nothing, and filterables
// that no longer exist are skipped.
HRESULT VORPlxVisuHashObject::GetFilterableList(const void* iKey, VORListValVORBaseUnknown_var& ioList) {
  if (!iKey || !_table) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORPlxVisuHashEntry* entry = Find(iKey);
  if (!entry || !entry->_filterables) return S_OK;
  for (int i = 1; i <= entry->_filterables->Size(); ++i)
    if (VORBaseUnknown_var object = (*entry->_filterables)[i].Get()) ioList.Append(object);
  return S_OK;
}

VORPathElement* VORPlxVisuHashObject::GetPathElement(const void* iKey) {
  if (!iKey || !_table) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORPlxVisuHashEntry* entry = Find(iKey);
  if (!entry || !entry->_path) return nullptr;
  return entry->_path->RebuildPath();
}

const void* VORPlxVisuHashObject::ComputeKey(VORBaseUnknown* iObject) {
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  // An object may supply its own key. Otherwise the implementation pointer serves, so different
  // interface pointers of one object reach the same entry.
  if (VORIPlxFilterKey_var key = iObject) return key->GetKeyObject();
  return iObject->GetImpl(0);
}

VORPlxVisuHashObject::VORPlxVisuHashEntry* VORPlxVisuHashObject::Get(VORBaseUnknown* iObject) {
  if (!iObject || !_table) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  return Find(ComputeKey(iObject));
}

VORPlxVisuHashObject::VORPlxVisuHashEntry* VORPlxVisuHashObject::Find(const void* iKey) const {
  return iKey && _table ? static_cast<VORPlxVisuHashEntry*>(_table->Get(iKey)) : nullptr;
}

void VORPlxVisuHashObject::CleanHT() {
  if (!_table) return;
  _table->ForEach([](const void* iKey, void* iValue) {
    if (!iKey) VOR_ASSERT_MESSAGE("wrong key access");
    delete static_cast<VORPlxVisuHashEntry*>(iValue);
  });
  delete _table;
  // Makes a second cleaning do nothing and lets later lookups see that there is no table.
  _table = nullptr;
}
