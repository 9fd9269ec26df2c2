/*
 * Keeps path and value pairs in the order they were added, so one index gives a path and its own
 * value through the two getters. Adding a path twice makes two entries.
 */
#include "VORVisAnnotation.h"

VOR_IMPLEMENT_CLASS(VORVisAnnotation, Implementation, VORBaseUnknown)

VORVisAnnotation::VORVisAnnotation() = default;
VORVisAnnotation::~VORVisAnnotation() = default;

HRESULT VORVisAnnotation::AddPath(VORPathElement* iPath, const VORVisAnnotationValue& iValue) {
  if (!iPath) return E_FAIL;
  _entries.push_back(Entry{VORBaseUnknown_var(iPath), iValue});
  return S_OK;
}

VORPathElement* VORVisAnnotation::GetPath(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetPathCount()) return nullptr;
  return static_cast<VORPathElement*>(_entries[static_cast<std::size_t>(iIndex)].path._raw());
}

const VORVisAnnotationValue* VORVisAnnotation::GetValue(int iIndex) const {
  if (iIndex < 0 || iIndex >= GetPathCount()) return nullptr;
  // Points into the vector's storage: a later AddPath or Empty can invalidate it.
  return &_entries[static_cast<std::size_t>(iIndex)].value;
}
