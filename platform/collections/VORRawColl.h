// 1-based collections of plain values: pointers, integers, doubles.
#pragma once
#include <vector>

template <class T>
class VORRawColl {
 public:
  VORRawColl() = default;
  explicit VORRawColl(int iReserve) {
    if (iReserve > 0) _items.reserve(static_cast<std::size_t>(iReserve));
  }
  int Size() const { return static_cast<int>(_items.size()); }
  // Positions run from 1 to Size(); any other reads as a zero value.
  T operator[](int iPosition) const { return Valid(iPosition) ? _items[static_cast<std::size_t>(iPosition - 1)] : T(); }
  void Append(T iValue) { _items.push_back(iValue); }
  void Set(int iPosition, T iValue) {
    if (Valid(iPosition)) _items[static_cast<std::size_t>(iPosition - 1)] = iValue;
  }
  // A position beyond Size() + 1 appends.
  void InsertAt(int iPosition, T iValue) {
    if (iPosition < 1) iPosition = 1;
    if (static_cast<std::size_t>(iPosition) > _items.size())
      _items.push_back(iValue);
    else
      _items.insert(_items.begin() + (iPosition - 1), iValue);
  }
  // Position of the first equal value from iFrom on; 0 when absent.
  int Locate(T iValue, int iFrom = 1) const {
    for (int p = iFrom < 1 ? 1 : iFrom; p <= Size(); ++p)
      if (_items[static_cast<std::size_t>(p - 1)] == iValue) return p;
    return 0;
  }
  void RemovePosition(int iPosition) {
    if (Valid(iPosition)) _items.erase(_items.begin() + (iPosition - 1));
  }
  int RemoveValue(T iValue) {
    int p = Locate(iValue);
    if (p) RemovePosition(p);
    return p;
  }
  void RemoveAll() { _items.clear(); }
  const T* Data() const { return _items.data(); }

  friend bool operator==(const VORRawColl& iA, const VORRawColl& iB) { return iA._items == iB._items; }

 private:
  bool Valid(int iPosition) const { return iPosition >= 1 && static_cast<std::size_t>(iPosition) <= _items.size(); }
  std::vector<T> _items;
};

typedef VORRawColl<void*> VORRawCollPV;
typedef VORRawColl<int> VORRawCollint;
typedef VORRawColl<double> VORRawColldouble;
typedef VORRawColl<float> VORRawCollfloat;
