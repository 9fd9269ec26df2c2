#include "PackedPathCollector.h"

void PackedPathCollector::Add(const VORBaseUnknown_var& iPath, int iLength) {
  _paths.Append(iPath);
  if (iLength > 0) _byLength[(iLength < kLengthLists ? iLength : kLengthLists) - 1].Append(iPath);
}

const VORListValVORBaseUnknown_var& PackedPathCollector::GetPathsOfLength(int iLength) const {
  if (iLength <= 0) return _paths;
  return _byLength[(iLength < kLengthLists ? iLength : kLengthLists) - 1];
}
