// The bounds of the sub-views of a section: the planes that bound a sub-view on either side, in model space.
#pragma once
#include <vector>

#include "VORClassMacros.h"
#include "VORMathPlane.h"
#include "VORMathTransformation.h"

class VOR_EXPORT VORIPlxSectionSubViewBounds : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxSectionSubViewBounds)
 public:
  // The bound planes of the sub-view iView, carried by iTransformation, in the order of the section's segments.
  virtual HRESULT GetSubViewBoundPlanes(const VORBaseUnknown_var& iView, const VORMathTransformation& iTransformation,
                                        std::vector<VORMathPlane>& oPlanes) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxSectionSubViewBounds)
