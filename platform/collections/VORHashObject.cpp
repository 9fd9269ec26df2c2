/*
 * Wraps a standard hash map whose keys compare by address, so equal objects at different addresses
 * are different keys.
 */
#include "VORHashObject.h"

VORHashObject::VORHashObject(int iBuckets) {
  // A negative count cast to size_t would ask for a huge reservation.
  if (iBuckets > 0) _table.reserve(static_cast<std::size_t>(iBuckets));
}

int VORHashObject::Put(const void* iKey, void* iValue) {
  auto [it, inserted] = _table.insert_or_assign(iKey, iValue);
  (void)it;
  return inserted ? 1 : 0;
}

void* VORHashObject::Get(const void* iKey) const {
  auto found = _table.find(iKey);
  return found == _table.end() ? nullptr : found->second;
}

int VORHashObject::Locate(const void* iKey) const { return _table.count(iKey) ? 1 : 0; }

int VORHashObject::Remove(const void* iKey) { return _table.erase(iKey) ? 1 : 0; }
