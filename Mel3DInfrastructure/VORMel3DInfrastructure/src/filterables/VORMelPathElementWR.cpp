/*
 * Keeps a path as a list of references that may stop resolving, and builds a new path from them on
 * demand. The constructor fills the list from the path's elements, and RebuildPath turns it back
 * into a path.
 */
#include "VORMelPathElementWR.h"

#include "VORPathElement.h"
#include "VORSysLog.h"

VORMelPathElementWR::VORMelPathElementWR(const VORPathElement& iPath) {
  if (iPath.GetSize() < 1) return;
  _elements = new (std::nothrow) VORListValVORBaseUnknown_WR();
  if (!_elements) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  for (int i = 0; i < iPath.GetSize(); ++i) {
    VORBaseUnknown* element = iPath[i];
    if (!element) {
      VOR_ASSERT_NULL_POINTER();
      continue;
    }
    _elements->Append(VORBaseUnknown_WR(element->GetImpl(0)));
  }
}

VORMelPathElementWR::~VORMelPathElementWR() { delete _elements; }

VORPathElement* VORMelPathElementWR::RebuildPath() const {
  if (!_elements || _elements->Size() == 0) return nullptr;
  VORPathElement* path = new (std::nothrow) VORPathElement();
  if (!path) return nullptr;
  // This list counts from 1, while the path read in the constructor counts from 0.
  for (int i = 1; i <= _elements->Size(); ++i) {
    VORBaseUnknown_var object = (*_elements)[i].Get();
    // One object that no longer resolves discards the half-built path, so the caller gets all the
    // listed objects or null.
    if (!object) {
      path->Release();
      return nullptr;
    }
    path->AddChildElement(object->GetImpl(0), nullptr);
  }
  return path;
}

VORMelPathElementWR* CreatePathElementWR(const VORPathElement& iPath) {
  return new (std::nothrow) VORMelPathElementWR(iPath);
}
