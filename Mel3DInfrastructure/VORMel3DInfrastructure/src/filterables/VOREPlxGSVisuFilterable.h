// Filterable of a geometrical set or hybrid body: filterable anywhere under the context part; it hands the
// filter its geometrical elements when it is an ordered set inside a body.
#pragma once
#include "VORPlxPartGSVisuFilterableAdapter.h"

class VOREPlxGSVisuFilterable : public VORPlxPartGSVisuFilterableAdapter {
  VOR_DECLARE_CLASS(VOREPlxGSVisuFilterable)
 public:
  VOREPlxGSVisuFilterable();
  ~VOREPlxGSVisuFilterable() override;

  HRESULT GetRootObject(VORIPlxVisuFilterable_var& oRoot) override;
  HRESULT GetVisibleObject(VORIPlxVisuFilterable_var& oVisible) override;
  HRESULT GetBkgdObjectsToFilter(VORListValVORBaseUnknown_var& ioObjects) override;

 protected:
  VORPlxFilterableStatus DoEvaluateFilterability(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) override;
};
