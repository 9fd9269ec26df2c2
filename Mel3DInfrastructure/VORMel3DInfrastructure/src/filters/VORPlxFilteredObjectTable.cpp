/*
 * Maps objects to filter records through a key, so that objects sharing a key share an entry. Put
 * and Get both derive the key with GetFilterKey, which keeps them in step.
 */
#include "VORPlxFilteredObjectTable.h"

#include "VORIPlxFilterKey.h"
#include "VORSysLog.h"

VORPlxFilteredObjectTable::VORPlxFilteredObjectTable() : _hash(new VORHashObject(1001)) {}

VORPlxFilteredObjectTable::~VORPlxFilteredObjectTable() {
  _objects.RemoveAll();
  delete _hash;
}

VORBaseUnknown* VORPlxFilteredObjectTable::GetFilterKey(VORBaseUnknown* iObject) {
  if (!iObject) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  if (VORIPlxFilterKey_var key = iObject) return key->GetKeyObject();
  return iObject->GetImpl();
}

int VORPlxFilteredObjectTable::Put(VORBaseUnknown* iObject, VORBaseUnknown* iRecord) {
  if (!iObject || !_hash) {
    VOR_ASSERT_NULL_POINTER();
    return 0;
  }
  VORBaseUnknown* key = GetFilterKey(iObject);
  if (!key) return 0;
  // Only an object whose key is not yet found is kept.
  if (!_hash->Locate(key)) _objects.Append(VORBaseUnknown_var(iObject));
  // A null record is filed as null, so a null from Get does not prove the object absent.
  _hash->Put(key, iRecord ? iRecord->GetImpl() : nullptr);
  return 1;
}

VORBaseUnknown* VORPlxFilteredObjectTable::Get(VORBaseUnknown* iObject) const {
  if (!iObject || !_hash) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  VORBaseUnknown* key = GetFilterKey(iObject);
  return key ? static_cast<VORBaseUnknown*>(_hash->Get(key)) : nullptr;
}
