// A bag of objects kept alive together (one reference each) until emptied.
#pragma once
#include <vector>

#include "VORVar.h"

class VOR_EXPORT VOROmbLifeCycleRootsBag {
 public:
  void Add(VORBaseUnknown* iObject) {
    if (iObject) _roots.emplace_back(iObject);
  }
  void RemoveAll() { _roots.clear(); }
  int Size() const { return static_cast<int>(_roots.size()); }

 private:
  std::vector<VORBaseUnknown_var> _roots;
};
