// A result of a part's feature that stands on a body of the geometric modeler.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMmiUseGeometricalElement : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMmiUseGeometricalElement)
 public:
  // The body (a VORBody), empty when the result has none.
  virtual HRESULT GetBodyResult(VORBaseUnknown_var& oBody) = 0;
};
VOR_DECLARE_HANDLE(VORIMmiUseGeometricalElement)
