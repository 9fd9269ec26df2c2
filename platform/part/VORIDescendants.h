// The features below a part or a tool, father before children.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

class VOR_EXPORT VORIDescendants : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDescendants)
 public:
  // The features directly below that answer the interface of that name, in the order of their container.
  virtual HRESULT GetDirectChildren(const char* iInterfaceName, VORListValVORBaseUnknown_var& oChildren) = 0;
};
VOR_DECLARE_HANDLE(VORIDescendants)
