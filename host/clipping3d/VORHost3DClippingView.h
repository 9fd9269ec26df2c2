// The 3D clipping of a layout view of the sample host: an extension of "ViewPlx" that answers the 3D clipping
// interfaces through the module's adapter (the feature lives under the view's attribute "Clipping3D") and
// keeps the view's bag rep with its box clipping filter.
#pragma once
#include "VORDftFMB3DBagRep.h"
#include "VORMel3DClippingAdapter.h"
#include "VORMathTransformation.h"

class VORVisFilter;

class VOR_EXPORT VORHost3DClippingView : public VORMel3DClippingAdapter {
  VOR_DECLARE_CLASS(VORHost3DClippingView)
 public:
  VORHost3DClippingView();
  ~VORHost3DClippingView() override;

  const char* GetClipObjKey() override;
  VORBaseUnknown_var GetMasterObject() override;
  HRESULT SetBoxOutlineShown(bool iShown) override;
  bool GetBoxOutlineShown() override;
  // The context of the view's space objects: the view itself.
  HRESULT GetClippingContext(VORBaseUnknown_var& oContext);
  bool IsBreakoutAllowed();
  void SetBreakoutAllowed(bool iAllowed) { _breakoutAllowed = iAllowed; }

  // The bag rep the view's 3D content hangs under, made on first need; the view keeps it.
  VORDftFMB3DBagRep* GetBagRep();
  // Builds or updates the box clipping filter of the bag rep from the view's box; the filter now in force.
  VORVisFilter* RefreshBoxFilter(bool iUseCuttingPlane, bool iUpdate);
  VORVisFilter* GetBoxFilter() const { return _boxFilter; }

  // The extension behind a view's VORIMel3DClipping, or null.
  static VORHost3DClippingView* Of(const VORBaseUnknown* iView);

 private:
  VORDftFMB3DBagRep* _bagRep = nullptr;
  VORVisFilter* _boxFilter = nullptr;
  bool _outlineShown = false;
  bool _breakoutAllowed = true;
};
