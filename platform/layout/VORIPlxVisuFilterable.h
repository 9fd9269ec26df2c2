// An object that a layout view's visualization filter may hold: its filterability in a pair of contexts and
// the listeners of its status.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"
#include "VORPlxFilterTypes.h"

class VORIPlxVisuFilterable;
typedef VORVar<VORIPlxVisuFilterable> VORIPlxVisuFilterable_var;

class VOR_EXPORT VORIPlxVisuFilterable : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxVisuFilterable)
 public:
  virtual HRESULT IsFilterable(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) = 0;
  virtual HRESULT AddListener(VORBaseUnknown* iListener) = 0;
  virtual HRESULT RemoveListener(VORBaseUnknown* iListener) = 0;
  virtual HRESULT GetRootObject(VORIPlxVisuFilterable_var& oRoot) = 0;
  virtual HRESULT GetVisibleObject(VORIPlxVisuFilterable_var& oVisible) = 0;
  virtual HRESULT GetBkgdObjectsToFilter(VORListValVORBaseUnknown_var& ioObjects) = 0;
};
