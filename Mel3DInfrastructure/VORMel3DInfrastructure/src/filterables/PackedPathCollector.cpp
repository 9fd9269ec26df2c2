/*
 * Stores paths in adding order and shares those of positive length with one list per length. Add
 * extends _paths and _lengthLists in step, so entry i - 1 of the vector tells the destructor which
 * list also holds path i.
 */
#include "PackedPathCollector.h"

namespace {
// Zero-based index for a length of at least 1: 5 gives 4, while 20 and 35 both give 19.
int ListOf(int iLength) {
  return (iLength < PackedPathCollector::kLengthLists ? iLength : PackedPathCollector::kLengthLists) - 1;
}
}  // namespace

PackedPathCollector::~PackedPathCollector() {
  // Both references to a path are dropped together, so that a large collection is walked once, not twice.
  int next[kLengthLists] = {};
  // Add appends to both lists in the same order, so one cursor per length list finds the matching
  // entry without a search.
  for (int i = 1; i <= _paths.Size(); ++i) {
    const int list = _lengthLists[static_cast<std::size_t>(i - 1)];
    if (list >= 0) _byLength[list].ReplaceAt(++next[list], nullptr);
    _paths.ReplaceAt(i, nullptr);
  }
}

void PackedPathCollector::Reserve(int iCount) {
  _paths.Reserve(iCount);
  if (iCount > 0) _lengthLists.reserve(static_cast<std::size_t>(iCount));
}

void PackedPathCollector::Add(const VORBaseUnknown_var& iPath, int iLength) {
  _paths.Append(iPath);
  _lengthLists.push_back(static_cast<signed char>(iLength > 0 ? ListOf(iLength) : -1));
  if (iLength > 0) _byLength[ListOf(iLength)].Append(iPath);
}

const VORListValVORBaseUnknown_var& PackedPathCollector::GetPathsOfLength(int iLength) const {
  if (iLength <= 0) return _paths;
  return _byLength[ListOf(iLength)];
}
