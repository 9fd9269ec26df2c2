// The drafting standards of a drawing, asked of the drawing's container.
#pragma once
#include "VORIDftStandard.h"

class VOR_EXPORT VORIDftStandardManager : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDftStandardManager)
 public:
  // The standard the drawing uses by default; E_FAIL and an empty handle when there is none.
  virtual HRESULT GetDefaultStandard(VORIDftStandard_var& oStandard) = 0;
};
VOR_DECLARE_HANDLE(VORIDftStandardManager)
