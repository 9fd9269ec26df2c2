// Mechanical properties of a tool of a part: whether it takes part in the part's result.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMechanicalProperties : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMechanicalProperties)
 public:
  // Non-zero when the tool is deactivated.
  virtual int IsInactive() = 0;
  virtual HRESULT SetInactive(int iInactive) = 0;
};
VOR_DECLARE_HANDLE(VORIMechanicalProperties)
