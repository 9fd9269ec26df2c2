// Filterable of a body of a part: filterable when it sits directly in the context part and is shown as a body.
#pragma once
#include "VORPlxPartGSVisuFilterableAdapter.h"

class VOREPlxPartVisuFilterable : public VORPlxPartGSVisuFilterableAdapter {
  VOR_DECLARE_CLASS(VOREPlxPartVisuFilterable)
 public:
  VOREPlxPartVisuFilterable();
  ~VOREPlxPartVisuFilterable() override;

 protected:
  VORPlxFilterableStatus DoEvaluateFilterability(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) override;
};
