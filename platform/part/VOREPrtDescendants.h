// Lists the features directly below a part or a tool, by the interface they answer.
#pragma once
#include "VORIDescendants.h"

class VOR_EXPORT VOREPrtDescendants : public VORIDescendants {
  VOR_DECLARE_CLASS(VOREPrtDescendants)
 public:
  HRESULT GetDirectChildren(const char* iInterfaceName, VORListValVORBaseUnknown_var& oChildren) override;
};
