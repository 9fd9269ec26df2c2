// The packed paths a workspace-filter filterable keeps: the paths in the order kept, and the same paths by
// length (lists 1 to 19 for 1 to 19 elements, list 20 for 20 and more), for the membership test.
#pragma once
#include <vector>

#include "VORLists.h"

class PackedPathCollector {
 public:
  static constexpr int kLengthLists = 20;
  PackedPathCollector() = default;
  PackedPathCollector(const PackedPathCollector&) = delete;
  PackedPathCollector& operator=(const PackedPathCollector&) = delete;
  ~PackedPathCollector();
  // Room for iCount packed paths, so that the main list is not moved while they are added.
  void Reserve(int iCount);
  // Appends the path to the packed paths, and to the length list of iLength elements unless iLength is 0.
  void Add(const VORBaseUnknown_var& iPath, int iLength);
  const VORListValVORBaseUnknown_var& GetPaths() const { return _paths; }
  // The paths of iLength elements (20: of 20 and more; 0: every path).
  const VORListValVORBaseUnknown_var& GetPathsOfLength(int iLength) const;

 private:
  VORListValVORBaseUnknown_var _paths;
  VORListValVORBaseUnknown_var _byLength[kLengthLists];
  // For each path, the length list that holds it too (-1: none).
  std::vector<signed char> _lengthLists;
};
