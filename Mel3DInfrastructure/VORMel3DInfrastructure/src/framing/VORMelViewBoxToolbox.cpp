/*
 * Answers questions about a view box known only through its VORIMelViewBox interface.
 * ExtractViewBox reads the component's fields, checks them and builds a plain VORMelViewBox, and
 * the query methods pass their question to that copy. A query therefore works on a snapshot and
 * changes nothing in the component. SelectPrimaryView also computes on such a snapshot, but then
 * writes the new views, origin and axis back through the interface's setters.
 */
#include "VORMelViewBoxToolbox.h"

#include "VORMelViewBoxImpl.h"
#include "VORSysLog.h"

HRESULT VORMelViewBoxToolbox::CreateOvoViewBoxParam(VORIMelViewBox** oViewBox) {
  if (!oViewBox) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  *oViewBox = nullptr;
  VORMelViewBoxImpl* impl = new (std::nothrow) VORMelViewBoxImpl();
  if (!impl) {
    VOR_ASSERT_NULL_POINTER();
    return E_FAIL;
  }
  void* out = nullptr;
  // QueryInterface takes a reference for the caller and Release gives up the one held since
  // creation. On success the caller is left with one reference to release; if the interface is
  // refused, the object goes with that Release.
  HRESULT rc = impl->QueryInterface(VORIMelViewBox::ClassId(), &out);
  impl->Release();
  *oViewBox = SUCCEEDED(rc) ? static_cast<VORIMelViewBox*>(static_cast<VORBaseUnknown*>(out)) : nullptr;
  return rc;
}

// oBox is assigned only in the last step, so a component that fails any check leaves the caller's
// box as it was.
HRESULT VORMelViewBoxToolbox::ExtractViewBox(VORIMelViewBox* iViewBox, VORMelViewBox& oBox) {
  if (!iViewBox) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // The component may be anyone's implementation: every field is checked before the box is built.
  double dims[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    if (FAILED(iViewBox->GetViewBoxDim(static_cast<VORMelViewBoxDefs::NuvViewBoxDim>(i), dims[i]))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
  // The negated form also catches not-a-number, for which every comparison is false.
  if (!(dims[0] >= 0.0) || !(dims[1] >= 0.0) || !(dims[2] >= 0.0)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORMathPoint origin(0, 0, 0);
  if (FAILED(iViewBox->GetViewBoxAxisPos(origin))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Zero is not a valid view type, so a getter that succeeds without setting one of the two is
  // caught by the range test below. VORMelViewBoxImpl does just that with the top view when its
  // lookup succeeds with a code other than S_OK.
  NuvViewType primary = static_cast<NuvViewType>(0), top = static_cast<NuvViewType>(0);
  if (FAILED(iViewBox->GetViewBoxRefViews(primary, top))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (primary < NuvViewType1 || primary > NuvViewType6 || top < NuvViewType1 || top > NuvViewType6) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORMelViewBoxDefs::NuvViewBoxAxisMode mode = VORMelViewBoxDefs::NuvViewBoxAxisCenter;
  // Seen as unsigned, a negative mode is far above 1, so the single test covers both ends of the
  // range.
  if (FAILED(iViewBox->GetViewBoxMode(mode)) || static_cast<unsigned int>(mode) >= 2u) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORMath3x3Matrix axis;
  if (FAILED(iViewBox->GetViewBoxAxis(axis)) || !axis.IsRotation()) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oBox = VORMelViewBox(origin, dims[0], dims[1], dims[2], primary, axis, mode, &top);
  return S_OK;
}

// The result tells two failures apart: a null component gives E_UNEXPECTED, one whose fields are
// refused gives E_FAIL. Past that point the box's own code is returned unchanged. The three
// queries after this one follow the same rule.
HRESULT VORMelViewBoxToolbox::GetPlaneFromProjectionType(VORIMelViewBox* iViewBox, NuvViewType iType,
                                                         VORMathPlane& oPlane) {
  if (!iViewBox) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORMelViewBox box;
  if (FAILED(ExtractViewBox(iViewBox, box))) return E_FAIL;
  return box.GetPlaneFromProjectionType(iType, oPlane);
}

HRESULT VORMelViewBoxToolbox::GetPrimaryViewProp(VORIMelViewBox* iViewBox, NuvViewType& oType, VORMathPlane& oPlane) {
  if (!iViewBox) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORMelViewBox box;
  if (FAILED(ExtractViewBox(iViewBox, box))) return E_FAIL;
  return box.GetPrimaryViewProp(oType, oPlane);
}

HRESULT VORMelViewBoxToolbox::GetRelatedViewProp(VORIMelViewBox* iViewBox, NuvViewType iType,
                                                 VORNuvViewEnum::NuvViewSide iSide, NuvViewType& oType,
                                                 VORMathPlane& oPlane) {
  if (!iViewBox) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORMelViewBox box;
  if (FAILED(ExtractViewBox(iViewBox, box))) return E_FAIL;
  return box.GetRelatedViewProp(iType, iSide, oType, oPlane);
}

HRESULT VORMelViewBoxToolbox::GetRelatedViewType(VORIMelViewBox* iViewBox, NuvViewType iType,
                                                 VORNuvViewEnum::NuvViewSide iSide, NuvViewType& oType) {
  if (!iViewBox) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORMelViewBox box;
  if (FAILED(ExtractViewBox(iViewBox, box))) return E_FAIL;
  return box.GetRelatedViewType(iType, iSide, oType);
}

// Makes the neighbour of the primary view on the given side the new primary view, and turns the
// box's axis to match. The reading and computing are done before the first setter is called, so a
// failure up to there leaves the component as it was.
HRESULT VORMelViewBoxToolbox::SelectPrimaryView(VORIMelViewBox* iViewBox, VORNuvViewEnum::NuvViewSide iSide) {
  if (!iViewBox) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // Only the four orthographic sides lead to a new primary view; a negative side is no side at all.
  if (iSide < VORNuvViewEnum::NuvViewSideTop || iSide > VORNuvViewEnum::NuvViewSideRight) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  NuvViewType primary = NuvViewType1, top = NuvViewType4;
  if (FAILED(iViewBox->GetViewBoxRefViews(primary, top))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORMelViewBox box;
  if (FAILED(ExtractViewBox(iViewBox, box))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  NuvViewType newPrimary = NuvViewType1;
  VORMathPlane plane;
  // Besides the new view type this gives its plane, from which the new axis is built below and, in
  // corner mode, the new origin too.
  if (FAILED(box.GetRelatedViewProp(primary, iSide, newPrimary, plane))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  NuvViewType newTop = top;
  VORMathPlane unused;
  switch (iSide) {
    case VORNuvViewEnum::NuvViewSideTop: {
      // The old top view becomes primary: the view opposite the old primary comes on top of it.
      NuvViewType left = NuvViewType1;
      // Two steps to the left reach the opposite view: the first gives the view left of the old
      // primary, the second the view left of that one. Only the type is wanted, so the planes go
      // into a throwaway.
      if (FAILED(box.GetRelatedViewProp(primary, VORNuvViewEnum::NuvViewSideLeft, left, unused)) ||
          FAILED(box.GetRelatedViewProp(left, VORNuvViewEnum::NuvViewSideLeft, newTop, unused))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      break;
    }
    case VORNuvViewEnum::NuvViewSideBottom:
      // Seen from the view below it, the old primary view is the one on top.
      newTop = primary;
      break;
    default:
      // Left and right go around the box at the same height, so the top view stays.
      newTop = top;
      break;
  }
  VORMelViewBoxDefs::NuvViewBoxAxisMode mode = VORMelViewBoxDefs::NuvViewBoxAxisCenter;
  if (FAILED(iViewBox->GetViewBoxMode(mode))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORMathPoint origin = plane.GetOrigin();
  // In corner mode the origin moves to that of the new view's plane. In the other mode it is
  // overwritten here with the component's present origin, so the box turns about a fixed point.
  if (mode != VORMelViewBoxDefs::NuvViewBoxAxisCorner && FAILED(iViewBox->GetViewBoxAxisPos(origin))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  const VORMathVector d1 = plane.GetFirstDirection(), d2 = plane.GetSecondDirection();
  // The third direction is the cross product of the plane's two, which keeps the frame
  // right-handed; a mirrored one would be refused by VORMelViewBoxImpl::SetViewBoxAxis.
  VORMath3x3Matrix axis(d1, d2, d1 ^ d2);
  if (FAILED(iViewBox->SetViewBoxRefViews(newPrimary, newTop)) || FAILED(iViewBox->SetViewBoxAxisPos(origin)) ||
      FAILED(iViewBox->SetViewBoxAxis(axis))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}
