// How a layout view tells its visualization filter the context it works in: the 2D and 3D contexts, the valid
// product, the filters owner, the acceptance of assembly links and the mapping of paths.
#pragma once
#include "VORClassMacros.h"
#include "VORIPLMComponent.h"

class VORPathElement;

class VOR_EXPORT VORIPlxFilterStrategy : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxFilterStrategy)
 public:
  virtual VORIPLMComponent_var GetValidProduct() = 0;
  // A new path owned by the caller, or null.
  virtual VORPathElement* CreatePathFromPath(VORPathElement* iPath) = 0;
  virtual unsigned char CheckASMLink(const VORBaseUnknown_var& iLink) = 0;
  virtual HRESULT GetContext(VORBaseUnknown_var& o2DContext, VORBaseUnknown_var& o3DContext) = 0;
  virtual VORBaseUnknown_var GetFiltersOwner() = 0;
};
VOR_DECLARE_HANDLE(VORIPlxFilterStrategy)
