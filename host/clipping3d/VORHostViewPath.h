// The scene path of a layout view of the sample host: the features above the view, from the top, then the view
// itself, which answers the view's positioning. The volume results of the view's breakouts and space objects find
// that positioning through it.
#pragma once
#include "VORIMelBuildPathFromView.h"

class VOR_EXPORT VORHostViewPath : public VORIMelBuildPathFromView {
  VOR_DECLARE_CLASS(VORHostViewPath)
 public:
  VORHostViewPath();
  ~VORHostViewPath() override;
  HRESULT BuildPathFromView(VORPathElement*& oPath) override;
};
