// VORPlxClippingToolbox: the copy of a whole view clipping from one view to another.
#include "VORIPlxClipping.h"
#include "VORPlxClippingToolbox.h"
#include "VORSysLog.h"

namespace {
// A step fails only on a negative code: S_FALSE ("nothing stored", "nothing changed") is a usual answer.
bool Failed(HRESULT iResult) { return iResult < 0; }
}  // namespace

HRESULT VORPlxClippingToolbox::TransfertClippingFromViews(VORBaseUnknown* iSourceView, VORBaseUnknown* iTargetView) {
  VORIPlxClipping_var source(iSourceView), target(iTargetView);
  if (!source || !target) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  bool defined = false;
  auto isDefined = [&](HRESULT (VORIPlxClipping::*iQuery)(bool&)) {
    defined = false;
    return (source->*iQuery)(defined);
  };
  HRESULT step = S_OK;
  auto run = [&](auto&& iCopy) {
    if (!Failed(step)) step = iCopy();
    return !Failed(step);
  };
  run([&] {
    HRESULT rc = isDefined(&VORIPlxClipping::IsClipCircleDefined);
    if (Failed(rc) || !defined) return rc;
    VORMathPoint2D center;
    double radius = 0;
    rc = source->GetClipCircle(center, radius);
    return Failed(rc) ? rc : target->SetClipCircle(center, radius);
  });
  run([&] {
    HRESULT rc = isDefined(&VORIPlxClipping::IsClipPolygonDefined);
    if (Failed(rc) || !defined) return rc;
    VORListValVORMathPoint2D points;
    rc = source->GetClipPolygon(points);
    return Failed(rc) ? rc : target->SetClipPolygon(points);
  });
  run([&] {
    HRESULT rc = isDefined(&VORIPlxClipping::IsClipRectangleDefined);
    if (Failed(rc) || !defined) return rc;
    double left = 0, right = 0, bottom = 0, top = 0;
    rc = source->GetClipRectangle(left, right, bottom, top);
    return Failed(rc) ? rc : target->SetClipRectangle(left, right, bottom, top);
  });
  run([&] {
    VORPlxClipProfileVP properties;
    HRESULT rc = source->GetClipProfileVP(properties);
    return Failed(rc) ? rc : target->SetClipProfileVP(properties);
  });
  run([&] {
    HRESULT rc = isDefined(&VORIPlxClipping::IsBackClippingOffsetDefined);
    if (Failed(rc) || !defined) return rc;
    double offset = 0;
    rc = source->GetBackClippingOffset(offset);
    return Failed(rc) ? rc : target->SetBackClippingOffset(offset);
  });
  run([&] {
    HRESULT rc = isDefined(&VORIPlxClipping::IsFrontClippingOffsetDefined);
    if (Failed(rc) || !defined) return rc;
    double offset = 0;
    rc = source->GetFrontClippingOffset(offset);
    return Failed(rc) ? rc : target->SetFrontClippingOffset(offset);
  });
  run([&] {
    VORIPlxClipping::ClippingProfileMode mode = VORIPlxClipping::None;
    HRESULT rc = source->GetClipProfileMode(mode);
    return Failed(rc) ? rc : target->SetClipProfileMode(mode);
  });
  run([&] {
    bool active = false;
    HRESULT rc = source->GetBackClippingActivation(active);
    return Failed(rc) ? rc : target->SetBackClippingActivation(active);
  });
  run([&] {
    bool active = false;
    HRESULT rc = source->GetFrontClippingActivation(active);
    return Failed(rc) ? rc : target->SetFrontClippingActivation(active);
  });
  if (Failed(step)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}
