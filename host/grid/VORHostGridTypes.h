// The host's feature types around grids, defined from code over the layout application's catalogs: a layout
// view that owns a grid ("GridViewPlx", a "ViewPlx" holding its grid in "Bansen") and a 3D working support
// of the host's part stand-in ("GSMWorkingSupport").
#pragma once
#include "VORTypes.h"

class VOR_EXPORT VORHostGridTypes {
 public:
  static constexpr const char* kCatalog = "HostGrid.feat";
  static constexpr const char* kGridViewType = "GridViewPlx";
  static constexpr const char* kGridAttribute = "Bansen";
  static constexpr const char* kWorkingSupportType = "GSMWorkingSupport";
  // Defines the types once; S_OK when they are there.
  static HRESULT Define();
};
