// A layout view of the sample host clipped through the module's adapter: an extension of the view feature
// type "ViewPlx" that answers VORIPlxClipping; the clipping itself lives in the view's attributes.
#pragma once
#include "VORIContainer.h"
#include "VORMelClippingAdapter.h"

class VOR_EXPORT VORHostClippingView : public VORMelClippingAdapter {
  VOR_DECLARE_CLASS(VORHostClippingView)
 public:
  VORHostClippingView();
  ~VORHostClippingView() override;

  // How the view's depth planes are drawn: the front and section planes, and every plane.
  HRESULT GetFrontPlanesFlag(bool& oFlag) override;
  HRESULT GetAllPlanesFlag(bool& oFlag) override;
  void SetPlanesFlags(bool iFrontPlanes, bool iAllPlanes);

  // A new "ViewPlx" feature of the catalog "LayoutViews.feat" in the container, placed on the plane.
  static HRESULT CreateView(VORIContainer* iContainer, const char* iName, VORBaseUnknown_var& oView);
  // The extension behind a view's VORIPlxClipping, or null.
  static VORHostClippingView* Of(const VORBaseUnknown* iView);

 private:
  bool _frontPlanes = false;
  bool _allPlanes = false;
};
