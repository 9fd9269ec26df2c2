// Iterator over the packed paths of a workspace-filter filterable; it works on its own copy of the list, so it
// stays valid after the paths are reset.
#pragma once
#include "VORLists.h"
#include "VORSpecIterator.h"

class PackedPathIterator : public VORSpecIterator {
 public:
  explicit PackedPathIterator(const VORListValVORBaseUnknown_var& iPaths) : _paths(iPaths), _count(iPaths.Size()) {}
  // S_OK with the next path; E_FAIL and a null handle when none is left.
  HRESULT Next(VORBaseUnknown_var& oPath) override;

 private:
  VORListValVORBaseUnknown_var _paths;
  int _count = 0;
  int _next = 1;
};
