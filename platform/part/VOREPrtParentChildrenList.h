// The features that use a wireframe feature, kept in its "Children" reference list.
#pragma once
#include "VORIParentChildrenList.h"

class VOR_EXPORT VOREPrtParentChildrenList : public VORIParentChildrenList {
  VOR_DECLARE_CLASS(VOREPrtParentChildrenList)
 public:
  HRESULT ListChildren(VORListValVORBaseUnknown_var& oChildren) override;
  HRESULT ListDirectChildren(VORListValVORBaseUnknown_var& oChildren) override;
};
