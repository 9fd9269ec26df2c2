/*
 * Answers inheritance modes from a map and compares two values, matrices by content.
 */
#include "VORVisAnnotationValue.h"

int VORVisAnnotationValue::GetInheritance(int iProperty) const {
  auto found = _inheritance.find(iProperty);
  return found == _inheritance.end() ? -1 : found->second;
}

bool operator==(const VORVisAnnotationValue& iA, const VORVisAnnotationValue& iB) {
  if (iA._flags != iB._flags || iA._color != iB._color || iA._inheritance != iB._inheritance) return false;
  // With a matrix missing, the pointers match only when both are null.
  if (!iA._matrix || !iB._matrix) return iA._matrix == iB._matrix;
  return *iA._matrix == *iB._matrix;
}
