// A feature below a view that can give the scene path of the view it lies in.
#pragma once
#include "VORClassMacros.h"

class VORPathElement;

class VOR_EXPORT VORIMelBuildPathFromView : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBuildPathFromView)
 public:
  // A new path (the caller's) from the root of the view's scene down to the view.
  virtual HRESULT BuildPathFromView(VORPathElement*& oPath) = 0;
};
VOR_DECLARE_HANDLE(VORIMelBuildPathFromView)
