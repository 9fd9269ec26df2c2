// How a sketch is positioned: 5 by an absolute axis that can be set, other types by a support.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORISketchPositioning : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORISketchPositioning)
 public:
  virtual HRESULT GetPositioningType(int& oType) = 0;
};
VOR_DECLARE_HANDLE(VORISketchPositioning)
