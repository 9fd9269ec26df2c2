// A drafting standard: named parameters of the drawing (view-box defaults and the like), read as integers or
// doubles. A parameter the standard does not hold, or of the other type, answers E_FAIL and leaves the output.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIDftStandard : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIDftStandard)
 public:
  virtual HRESULT GetIntegerParameter(const char* iName, int& oValue, int iFlags = 0) = 0;
  virtual HRESULT GetDoubleParameter(const char* iName, double& oValue, int iFlags = 0) = 0;
};
VOR_DECLARE_HANDLE(VORIDftStandard)
