// A cell of a part's topology (a face, an edge) reached through the part modeler: its geometric elements.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

class VOR_EXPORT VORIBRepAccess : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIBRepAccess)
 public:
  // Appends the geometry the cell lies on (a VORPlane for a planar face).
  virtual HRESULT GetGeometricElements(VORListValVORBaseUnknown_var& oElements) = 0;
};
VOR_DECLARE_HANDLE(VORIBRepAccess)
