// An object that knows how it shows below a scene path: it extends a path down to itself.
#pragma once
#include "VORClassMacros.h"

class VORPathElement;

class VOR_EXPORT VORIBuildPath : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIBuildPath)
 public:
  // A new path (owned by the caller) from iPath, which may be null, down to the object.
  virtual HRESULT ExtendPath(VORPathElement* iPath, VORPathElement*& oPath) = 0;
};
VOR_DECLARE_HANDLE(VORIBuildPath)
