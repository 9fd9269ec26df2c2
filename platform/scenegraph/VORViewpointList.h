// The viewpoints a render draws in one pass, in order; the list does not own them.
#pragma once
#include <vector>

class VOR3DViewpoint;

class VORViewpointList {
 public:
  void Append(VOR3DViewpoint* iViewpoint) {
    if (iViewpoint) _viewpoints.push_back(iViewpoint);
  }
  int Size() const { return static_cast<int>(_viewpoints.size()); }
  VOR3DViewpoint* operator[](int iIndex) const {
    return iIndex >= 0 && iIndex < Size() ? _viewpoints[static_cast<std::size_t>(iIndex)] : nullptr;
  }

 private:
  std::vector<VOR3DViewpoint*> _viewpoints;
};
