// Filterable of a sketch or a wireframe, shape or part-design feature: filterable in its context part under a
// body or geometrical set; an absorbed feature shows through the later feature that absorbs it.
#pragma once
#include "VORPlxExtVisuFilterable.h"

class VOREPlx3DWireVisuFilterable : public VORPlxExtVisuFilterable {
  VOR_DECLARE_CLASS(VOREPlx3DWireVisuFilterable)
 public:
  VOREPlx3DWireVisuFilterable();
  ~VOREPlx3DWireVisuFilterable() override;

  HRESULT IsFilterable(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) override;
  HRESULT GetRootObject(VORIPlxVisuFilterable_var& oRoot) override;
  HRESULT GetVisibleObject(VORIPlxVisuFilterable_var& oVisible) override;
};
