// Every sketch feature ("PRTSketch") tells how it is positioned, from its "PositioningType".
#pragma once
#include "VORISketchPositioning.h"

class VOR_EXPORT VORESkmSketchPositioning : public VORISketchPositioning {
  VOR_DECLARE_CLASS(VORESkmSketchPositioning)
 public:
  HRESULT GetPositioningType(int& oType) override;
};
