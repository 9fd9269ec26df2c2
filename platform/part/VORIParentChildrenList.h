// The features that use a feature as input, as the mechanical modeler records them.
#pragma once
#include "VORLists.h"
#include "VORClassMacros.h"

class VOR_EXPORT VORIParentChildrenList : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIParentChildrenList)
 public:
  // Every feature that uses this one.
  virtual HRESULT ListChildren(VORListValVORBaseUnknown_var& oChildren) = 0;
  // The features that use this one directly (the stand-in records only direct use, so both lists agree).
  virtual HRESULT ListDirectChildren(VORListValVORBaseUnknown_var& oChildren) = 0;
};
VOR_DECLARE_HANDLE(VORIParentChildrenList)
