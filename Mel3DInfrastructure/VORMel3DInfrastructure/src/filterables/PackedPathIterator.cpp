/*
 * Steps through the copied list from position 1 up to the count taken at construction.
 */
#include "PackedPathIterator.h"

HRESULT PackedPathIterator::Next(VORBaseUnknown_var& oPath) {
  oPath = nullptr;
  if (_next > _count) return E_FAIL;
  oPath = _paths[_next++];
  return S_OK;
}
