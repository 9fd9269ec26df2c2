/*
 * Extends "ViewPlx" views with a clipping adapter and keeps its two plane flags in the extension
 * object, not in the view's attributes. Both start false and change only through SetPlanesFlags.
 */
#include "VORHostClippingView.h"

#include "VOROsmSUHandler.h"

VOR_IMPLEMENT_CLASS(VORHostClippingView, DataExtension, VORIPlxClipping, "ViewPlx")

VORHostClippingView::VORHostClippingView() = default;
VORHostClippingView::~VORHostClippingView() = default;

HRESULT VORHostClippingView::GetFrontPlanesFlag(bool& oFlag) {
  oFlag = _frontPlanes;
  return S_OK;
}

HRESULT VORHostClippingView::GetAllPlanesFlag(bool& oFlag) {
  oFlag = _allPlanes;
  return S_OK;
}

void VORHostClippingView::SetPlanesFlags(bool iFrontPlanes, bool iAllPlanes) {
  _frontPlanes = iFrontPlanes;
  _allPlanes = iAllPlanes;
}

HRESULT VORHostClippingView::CreateView(VORIContainer* iContainer, const char* iName, VORBaseUnknown_var& oView) {
  // The catalog is named, not loaded, here; a null name becomes "View".
  VOROsmSUHandler handler("ViewPlx", "", "LayoutViews.feat");
  return handler.Instanciate(oView, iContainer, VORUnicodeString(iName ? iName : "View"));
}

VORHostClippingView* VORHostClippingView::Of(const VORBaseUnknown* iView) {
  VORIPlxClipping_var clipping(iView);
  // Another class may answer the interface, so the kind is tested before the cast; a view without
  // clipping gives null.
  if (!clipping || !clipping->IsAKindOf("VORHostClippingView")) return nullptr;
  // The handle answers the extension itself: the class answers VORIPlxClipping by its own meta-class.
  return static_cast<VORHostClippingView*>(clipping._raw());
}

VOR_REGISTER_BOA(0200, VORIPlxClipping, VORHostClippingView)
