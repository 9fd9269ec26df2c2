// A view that lies in a section (a sub-view of a section view): the section it belongs to.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIPlxViewInSection : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIPlxViewInSection)
 public:
  virtual HRESULT GetSection(VORBaseUnknown_var& oSection) = 0;
};
VOR_DECLARE_HANDLE(VORIPlxViewInSection)
