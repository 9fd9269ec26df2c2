// Filterable of a reference plane: a filter may always hold one.
#pragma once
#include "VORPlxExtVisuFilterable.h"

// Gives the plane itself as root, visible and background object, and keeps no state beyond the
// status held by the base class.
class VOREPlx3DWirePlaneVisuFilterable : public VORPlxExtVisuFilterable {
  VOR_DECLARE_CLASS(VOREPlx3DWirePlaneVisuFilterable)
 public:
  VOREPlx3DWirePlaneVisuFilterable();
  ~VOREPlx3DWirePlaneVisuFilterable() override;

  // Neither context is read, so both may be null.
  HRESULT IsFilterable(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext) override;
  HRESULT GetRootObject(VORIPlxVisuFilterable_var& oRoot) override;
  HRESULT GetVisibleObject(VORIPlxVisuFilterable_var& oVisible) override;
  HRESULT GetBkgdObjectsToFilter(VORListValVORBaseUnknown_var& ioObjects) override;
};
