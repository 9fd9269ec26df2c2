// How a tool of a part is shown.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMechanicalVisu : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMechanicalVisu)
 public:
  // Non-zero when the tool is hidden.
  virtual int IsHidden() = 0;
  // 1 when the tool is shown as a body; other values for the other ways of showing it.
  virtual int GetBodyVisu() = 0;
  virtual HRESULT SetBodyVisu(int iVisu) = 0;
};
VOR_DECLARE_HANDLE(VORIMechanicalVisu)
