/*
 * Keeps a scene path as a vector of object pairs whose handles hold the references. The upward
 * walk is a position in that vector, set by InitToLeafElement and lowered by NextFatherElement.
 * Removing an element or assigning a path ends the walk, which must then be started again.
 */
#include "VORPathElement.h"

#include "VORSceneGraphFaults.h"

VOR_IMPLEMENT_CLASS(VORPathElement, Implementation, VORBaseUnknown)

VORPathElement::VORPathElement() = default;
VORPathElement::~VORPathElement() = default;

// The base is default-constructed, so none of the source's base state passes into the copy.
VORPathElement::VORPathElement(const VORPathElement& iOther) : VORBaseUnknown(), _elements(iOther._elements) {}

VORPathElement& VORPathElement::operator=(const VORPathElement& iOther) {
  if (this != &iOther) {
    _elements = iOther._elements;
    _walk = -1;
  }
  return *this;
}

VORBaseUnknown* VORPathElement::operator[](int iIndex) const {
  if (iIndex < 0 || iIndex >= GetSize()) return nullptr;
  return _elements[static_cast<std::size_t>(iIndex)].object._raw();
}

HRESULT VORPathElement::AddChildElement(VORBaseUnknown* iObject, VORBaseUnknown* iSecond) {
  if (!iObject) return E_INVALIDARG;
  // Most paths are a few elements deep: room for four at once spares the first reallocations.
  if (_elements.capacity() == 0) _elements.reserve(4);
  _elements.push_back(Element{VORBaseUnknown_var(iObject), VORBaseUnknown_var(iSecond)});
  return S_OK;
}

HRESULT VORPathElement::RemoveElement(VORBaseUnknown* iObject) {
  if (!iObject) return E_INVALIDARG;
  for (auto it = _elements.begin(); it != _elements.end(); ++it)
    if (it->object && it->object->IsEqual(iObject)) {
      _elements.erase(it);
      // The old position could now lie past the end or on a different element.
      _walk = -1;
      return S_OK;
    }
  return S_FALSE;
}

int VORPathElement::FindElement(const VORBaseUnknown* iObject) const {
  if (!iObject) return 0;
  for (const Element& e : _elements)
    if (e.object && e.object->IsEqual(iObject)) return 1;
  return 0;
}

int VORPathElement::FindElement(const IID& iInterfaceId, VORBaseUnknown_var& oElement) const {
  for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
    if (!it->object) continue;
    void* out = nullptr;
    if (SUCCEEDED(it->object->QueryInterface(iInterfaceId, &out)) && out) {
      // The query only tests for the interface, so its reference is given back at once. oElement
      // receives the stored object, not the interface pointer, and the caller has to query it
      // again.
      static_cast<VORBaseUnknown*>(out)->Release();
      oElement = it->object;
      return 1;
    }
  }
  return 0;
}

// Starts one past the leaf because NextFatherElement steps down before it reads: three elements
// give indexes 2, 1, 0, then null.
void VORPathElement::InitToLeafElement() { _walk = GetSize(); }

HRESULT VORPathElement::RemoveLeafElement() {
  if (_elements.empty()) return S_FALSE;
  _elements.pop_back();
  _walk = -1;
  return S_OK;
}

VORBaseUnknown* VORPathElement::NextFatherElement() {
  if (_walk <= 0) return nullptr;
  --_walk;
  return _elements[static_cast<std::size_t>(_walk)].object._raw();
}

VORPathElement* VORPathElement::Clone() const {
  // When this answers true, the caller sees the same null as for a failed allocation.
  if (VORSceneGraphFaults::_TakeAllocation(VORSceneGraphAllocation::PathClone)) return nullptr;
  return new (std::nothrow) VORPathElement(*this);
}
