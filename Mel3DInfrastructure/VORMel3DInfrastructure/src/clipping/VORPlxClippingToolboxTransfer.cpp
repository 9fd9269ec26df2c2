// VORPlxClippingToolbox: the copy of a whole view clipping from one view to another.
#include "VORIPlxClipping.h"
#include "VORPlxClippingToolbox.h"
#include "VORSysLog.h"

namespace {
// A step fails only on a negative code: S_FALSE ("nothing stored", "nothing changed") is a usual answer.
bool Failed(HRESULT iResult) { return iResult < 0; }
}  // namespace

// Carries the clip circle, polygon, rectangle, profile properties, offsets, profile mode and
// activations of one view over to another, one step at a time. The steps run in a fixed order
// through a shared result: after the first failure the remaining ones are skipped and the method
// answers E_UNEXPECTED. What was copied before the failure stays in the target, as nothing is
// rolled back. Shapes and offsets that the source does not define are passed over, so the target
// keeps its own.
HRESULT VORPlxClippingToolbox::TransfertClippingFromViews(VORBaseUnknown* iSourceView, VORBaseUnknown* iTargetView) {
  VORIPlxClipping_var source(iSourceView), target(iTargetView);
  if (!source || !target) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  HRESULT step = S_OK;
  auto run = [&](auto&& iCopy) {
    // A later step overwrites an S_FALSE from an earlier one, but a negative code stays to the end
    // because no further step runs.
    if (!Failed(step)) step = iCopy();
  };
  // A value copied only when the source has one stored.
  auto whenDefined = [&](HRESULT (VORIPlxClipping::*iIsDefined)(bool&), auto&& iCopy) {
    run([&] {
      bool defined = false;
      const HRESULT rc = (source->*iIsDefined)(defined);
      // Not defined is no failure: the code of the query is returned and the next step still runs.
      return Failed(rc) || !defined ? rc : iCopy();
    });
  };
  // Front and back share this code; the member pointers choose which offset is read from the
  // source and written to the target.
  auto copyOffset = [&](HRESULT (VORIPlxClipping::*iGet)(double&), HRESULT (VORIPlxClipping::*iSet)(double)) {
    double offset = 0;
    const HRESULT rc = (source->*iGet)(offset);
    return Failed(rc) ? rc : (target->*iSet)(offset);
  };
  auto copyActivation = [&](HRESULT (VORIPlxClipping::*iGet)(bool&), HRESULT (VORIPlxClipping::*iSet)(bool)) {
    bool active = false;
    const HRESULT rc = (source->*iGet)(active);
    return Failed(rc) ? rc : (target->*iSet)(active);
  };
  whenDefined(&VORIPlxClipping::IsClipCircleDefined, [&] {
    VORMathPoint2D center;
    double radius = 0;
    const HRESULT rc = source->GetClipCircle(center, radius);
    return Failed(rc) ? rc : target->SetClipCircle(center, radius);
  });
  whenDefined(&VORIPlxClipping::IsClipPolygonDefined, [&] {
    VORListValVORMathPoint2D points;
    const HRESULT rc = source->GetClipPolygon(points);
    return Failed(rc) ? rc : target->SetClipPolygon(points);
  });
  whenDefined(&VORIPlxClipping::IsClipRectangleDefined, [&] {
    double left = 0, right = 0, bottom = 0, top = 0;
    const HRESULT rc = source->GetClipRectangle(left, right, bottom, top);
    return Failed(rc) ? rc : target->SetClipRectangle(left, right, bottom, top);
  });
  // This step and the mode and activation steps have no query for a stored value, so they write to
  // the target whenever the source can be read.
  run([&] {
    VORPlxClipProfileVP properties;
    const HRESULT rc = source->GetClipProfileVP(properties);
    return Failed(rc) ? rc : target->SetClipProfileVP(properties);
  });
  whenDefined(&VORIPlxClipping::IsBackClippingOffsetDefined,
              [&] { return copyOffset(&VORIPlxClipping::GetBackClippingOffset, &VORIPlxClipping::SetBackClippingOffset); });
  whenDefined(&VORIPlxClipping::IsFrontClippingOffsetDefined, [&] {
    return copyOffset(&VORIPlxClipping::GetFrontClippingOffset, &VORIPlxClipping::SetFrontClippingOffset);
  });
  run([&] {
    VORIPlxClipping::ClippingProfileMode mode = VORIPlxClipping::None;
    const HRESULT rc = source->GetClipProfileMode(mode);
    return Failed(rc) ? rc : target->SetClipProfileMode(mode);
  });
  run([&] {
    return copyActivation(&VORIPlxClipping::GetBackClippingActivation, &VORIPlxClipping::SetBackClippingActivation);
  });
  run([&] {
    return copyActivation(&VORIPlxClipping::GetFrontClippingActivation, &VORIPlxClipping::SetFrontClippingActivation);
  });
  if (Failed(step)) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}
