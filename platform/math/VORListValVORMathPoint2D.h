// The platform's 1-based list of 2D points (profiles, polygons, section points).
#pragma once
#include <initializer_list>
#include <vector>

#include "VORMath2D.h"

class VOR_EXPORT VORListValVORMathPoint2D {
 public:
  VORListValVORMathPoint2D() = default;
  VORListValVORMathPoint2D(std::initializer_list<VORMathPoint2D> iPoints) : _items(iPoints) {}

  int Size() const { return static_cast<int>(_items.size()); }
  // Positions run from 1 to Size(); any other reads as the origin.
  VORMathPoint2D operator[](int iPosition) const {
    return Valid(iPosition) ? _items[static_cast<std::size_t>(iPosition - 1)] : VORMathPoint2D();
  }
  void Append(const VORMathPoint2D& iPoint) { _items.push_back(iPoint); }
  // A position beyond Size() + 1 appends; below 1 inserts first.
  void InsertAt(int iPosition, const VORMathPoint2D& iPoint) {
    if (iPosition < 1) iPosition = 1;
    if (static_cast<std::size_t>(iPosition) > _items.size())
      _items.push_back(iPoint);
    else
      _items.insert(_items.begin() + (iPosition - 1), iPoint);
  }
  void ReplaceAt(int iPosition, const VORMathPoint2D& iPoint) {
    if (Valid(iPosition)) _items[static_cast<std::size_t>(iPosition - 1)] = iPoint;
  }
  void RemovePosition(int iPosition) {
    if (Valid(iPosition)) _items.erase(_items.begin() + (iPosition - 1));
  }
  void RemoveAll() { _items.clear(); }

  friend bool operator==(const VORListValVORMathPoint2D& iA, const VORListValVORMathPoint2D& iB) {
    return iA._items == iB._items;
  }

 private:
  bool Valid(int iPosition) const { return iPosition >= 1 && static_cast<std::size_t>(iPosition) <= _items.size(); }
  std::vector<VORMathPoint2D> _items;
};
