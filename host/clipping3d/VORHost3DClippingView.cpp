/*
 * Registers one extension of a "ViewPlx" view under six clipping interfaces and keeps its bag rep
 * and box filter between calls. RefreshBoxFilter ties these together: it takes the bag rep, made
 * on first need, and the view's own box interface, and hands both to the toolbox with the filter
 * of the previous call. The outline and breakout flags are plain members and are not written to
 * the view's attributes here.
 */
#include "VORHost3DClippingView.h"

#include "VORIMel3DBoxClipping.h"
#include "VORIMel3DClippingObservable.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutModificationSender.h"
#include "VORMel3DClippingPrivateToolbox.h"
#include "VORVisFilter.h"

VOR_IMPLEMENT_CLASS(VORHost3DClippingView, DataExtension, VORMel3DClippingAdapter, "ViewPlx")
VOR_REGISTER_BOA(0460, VORIMel3DClipping, VORHost3DClippingView)
VOR_REGISTER_TIE(0461, VORIMel3DBoxClipping, VORHost3DClippingView)
VOR_REGISTER_TIE(0462, VORIMel3DClippingPrivate, VORHost3DClippingView)
VOR_REGISTER_TIE(0463, VORIMelBreakoutClippingManager, VORHost3DClippingView)
VOR_REGISTER_TIE(0464, VORIMel3DClippingObservable, VORHost3DClippingView)
VOR_REGISTER_TIE(0465, VORIMelBreakoutModificationSender, VORHost3DClippingView)

VORHost3DClippingView::VORHost3DClippingView() = default;

// Either pointer stays null if it was never asked for, hence the tests.
VORHost3DClippingView::~VORHost3DClippingView() {
  if (_boxFilter) _boxFilter->Release();
  if (_bagRep) _bagRep->Release();
}

const char* VORHost3DClippingView::GetClipObjKey() { return "Clipping3D"; }

VORBaseUnknown_var VORHost3DClippingView::GetMasterObject() { return VORBaseUnknown_var(GetImpl()); }

HRESULT VORHost3DClippingView::SetBoxOutlineShown(bool iShown) {
  _outlineShown = iShown;
  return S_OK;
}

bool VORHost3DClippingView::GetBoxOutlineShown() { return _outlineShown; }

HRESULT VORHost3DClippingView::GetClippingContext(VORBaseUnknown_var& oContext) {
  oContext = GetImpl();
  return S_OK;
}

bool VORHost3DClippingView::IsBreakoutAllowed() { return _breakoutAllowed; }

VORDftFMB3DBagRep* VORHost3DClippingView::GetBagRep() {
  // The view keeps this reference until its destructor; callers get the same pointer with no
  // reference added and must not release it.
  if (!_bagRep) _bagRep = VORDftFMB3DBagRep::CreateRep();
  return _bagRep;
}

VORVisFilter* VORHost3DClippingView::RefreshBoxFilter(bool iUseCuttingPlane, bool iUpdate) {
  VORIMel3DBoxClipping_var box(GetImpl());
  // The filter of the last call, null at first, goes in and the result takes its place, so the
  // next call starts from the filter now in force.
  _boxFilter = VORMel3DClippingPrivateToolbox::Create3DBoxClipping(
      GetBagRep(), box, _boxFilter, nullptr, VORMathTransformation(), VORBaseUnknown_var(GetImpl()),
      iUseCuttingPlane, iUpdate);
  return _boxFilter;
}

VORHost3DClippingView* VORHost3DClippingView::Of(const VORBaseUnknown* iView) {
  VORIMel3DClipping_var clipping(iView);
  // The static_cast below holds only for this class, so a view whose VORIMel3DClipping comes from
  // another class gives null.
  if (!clipping || !clipping->IsAKindOf("VORHost3DClippingView")) return nullptr;
  return static_cast<VORHost3DClippingView*>(clipping._raw());
}
