// Services of the drafting modeler on workspace product filters.
#pragma once
#include "VORVar.h"

class VOR_EXPORT VORDftPLMFilterServices {
 public:
  // The product reference or occurrence that the workspace filter filters; E_FAIL for no filter or no root.
  static HRESULT FindFilteredRoot(const VORBaseUnknown* iFilter, VORBaseUnknown_var& oRoot);
};
