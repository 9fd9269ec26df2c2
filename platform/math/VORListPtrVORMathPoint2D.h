// A 1-based list of pointers to 2D points; it owns none of them: whoever made a point deletes it.
#pragma once
#include <vector>

#include "VORMath2D.h"

class VOR_EXPORT VORListPtrVORMathPoint2D {
 public:
  int Size() const { return static_cast<int>(_items.size()); }
  // Positions run from 1 to Size(); any other reads null.
  VORMathPoint2D* operator[](int iPosition) const {
    return iPosition >= 1 && iPosition <= Size() ? _items[static_cast<std::size_t>(iPosition - 1)] : nullptr;
  }
  void Append(VORMathPoint2D* iPoint) { _items.push_back(iPoint); }
  void RemoveAll() { _items.clear(); }

 private:
  std::vector<VORMathPoint2D*> _items;
};
