// A scene path: the objects from the root (index 0) down to the leaf (the last element), reference counted.
#pragma once
#include <vector>

#include "VORClassMacros.h"

class VOR_EXPORT VORPathElement : public VORBaseUnknown {
  VOR_DECLARE_CLASS(VORPathElement)
 public:
  VORPathElement();
  ~VORPathElement() override;
  // A copy holds the same objects; the walk position is not copied.
  VORPathElement(const VORPathElement& iOther);
  VORPathElement& operator=(const VORPathElement& iOther);

  int GetSize() const { return static_cast<int>(_elements.size()); }
  // The element at a 0-based index, not AddRef'd; null outside 0..size-1.
  VORBaseUnknown* operator[](int iIndex) const;
  // Appends an object below the current leaf; the second object (a representation of it) may be null.
  HRESULT AddChildElement(VORBaseUnknown* iObject, VORBaseUnknown* iSecond = nullptr);
  // Removes the first element of the object's identity; S_FALSE when it is not in the path.
  HRESULT RemoveElement(VORBaseUnknown* iObject);
  // Removes the leaf, even when its object also stands higher up; S_FALSE on an empty path.
  HRESULT RemoveLeafElement();
  // 1 when an element has the object's identity.
  int FindElement(const VORBaseUnknown* iObject) const;
  // The element nearest the leaf that answers the interface, with a reference for the caller; 0 when none does.
  int FindElement(const IID& iInterfaceId, VORBaseUnknown_var& oElement) const;
  // Walk from the leaf up: InitToLeafElement, then each NextFatherElement answers the leaf, its father ... then null.
  void InitToLeafElement();
  VORBaseUnknown* NextFatherElement();
  // A new path with the same elements, with a reference for the caller.
  VORPathElement* Clone() const;

 private:
  struct Element {
    VORBaseUnknown_var object;
    VORBaseUnknown_var second;
  };
  std::vector<Element> _elements;
  int _walk = -1;
};
