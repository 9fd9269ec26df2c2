// VORPlxClippingToolbox: the transformations that place a profile, descriptors of a sketch's lines, and sketches
// created or moved onto a plane.
#include <cmath>
#include <memory>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORI2DStraightLine.h"
#include "VORIMelPosition3D.h"
#include "VORIPLMNavRepInstance.h"
#include "VORIPLMNavRepReference.h"
#include "VORISketch.h"
#include "VORISketchFactory.h"
#include "VORISketchPositioning.h"
#include "VORMelFilterToolbox.h"
#include "VORMelPLMComponentsToolbox.h"
#include "VORPlxClippingToolbox.h"
#include "VORSysLog.h"

namespace {
// Turns an angle of [0, 2 pi[ into ]-pi, pi].
double Centered(double iAngle) { return iAngle > VORPI ? iAngle - 2.0 * VORPI : iAngle; }

// The plane through A along d and the sketch normal N, and the transformation onto its axis (A; d, N, d x N);
// E_FAIL when d is null or along N.
HRESULT AxisOnSegment(const VORMathPoint& iA, const VORMathVector& iD, const VORMathVector& iN,
                      VORMathTransformation& oTransformation, VORMathPlane& oPlane) {
  // Works on copies because Normalize changes the vector in place; its non-zero return is how a
  // null direction or normal is turned away.
  VORMathVector d = iD, n = iN;
  if (!d.IsFinite() || !iA.IsFinite() || d.Normalize() != 0 || n.Normalize() != 0) return E_FAIL;
  // Both factors are unit vectors here, so w shrinks to zero as d nears n and its Normalize
  // refuses that case. For d along X and n along Z, w is -Y: the plane holds the segment and
  // stands upright on the sketch instead of lying in it.
  VORMathVector w = d ^ n;
  if (w.Normalize() != 0) return E_FAIL;
  VORMathPlane plane(iA, d, n);
  if (!plane.IsValid()) return E_FAIL;
  // Both outputs are written only after the last check, so a failed call leaves the caller's
  // values as they were.
  oPlane = plane;
  oTransformation.SetFromOIJKToAxis(VORMathAxis(iA, d, n, w));
  return S_OK;
}

// A new descriptor of the object under the representation component, kept only when it resolves.
HRESULT Describe(VORBaseUnknown* iComponent, VORBaseUnknown* iObject, VORBaseUnknown_var& oDescriptor) {
  // Cleared first, so S_OK with a null descriptor means that the object did not resolve. Callers
  // have to test the handle as well as the return code.
  oDescriptor = nullptr;
  PLMIOmbVirtualObjectDescriptor_var descriptor = VORMelFilterToolbox::CreateEmptyVOD();
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(descriptor->SetRepComponent(iComponent))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  descriptor->SetLeafObject(iObject);
  if (SUCCEEDED(descriptor->CheckDescriptor())) oDescriptor = descriptor;
  return S_OK;
}
}  // namespace

// Goes up from the object to the reference of its representation, then down to the instance of
// that reference. E_FAIL is kept for an instance count other than one; a step that cannot be
// carried out gives E_UNEXPECTED.
HRESULT VORPlxClippingToolbox::GetRepInstance(VORBaseUnknown_var iObject, VORBaseUnknown_var& oInstance) {
  oInstance = nullptr;
  VORBaseUnknown_var representation;
  VORMelPLMComponentsToolbox::GetPLMRepresentation(iObject, representation);
  VORIPLMNavRepReference_var reference(representation);
  if (!reference) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORListPtrVORIPLMNavEntity instances;
  if (FAILED(reference->ListRepInstances(instances))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // With no instance there is nothing to return, and with two or more nothing here tells which one
  // is meant. The list counts from 1, so instances[1] is the sole entry.
  if (instances.Size() != 1) return E_FAIL;
  VORIPLMNavRepInstance_var instance(instances[1]);
  if (!instance) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  oInstance = instance;
  return S_OK;
}

// Folds each failure of GetRepInstance, its E_FAIL for several instances included, into
// E_UNEXPECTED; callers cannot tell the cases apart.
HRESULT VORPlxClippingToolbox::RepComponent(VORBaseUnknown_var iObject, VORIPLMComponent_var& oComponent) {
  VORBaseUnknown_var instance;
  if (FAILED(GetRepInstance(iObject, instance))) return E_UNEXPECTED;
  oComponent = instance;
  if (!oComponent) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Describes the chosen lines of the sketch in list order. Lines that do not resolve are dropped
// without an error, so the result can be shorter than the selection, or empty, with S_OK. A given
// iLine overrides iMode. After a failure in mid-loop the list keeps the descriptors already added.
HRESULT VORPlxClippingToolbox::GetVODLinesFromSketchProfile(const VORISpecObject_var& iSketch, int iMode,
                                                            VORBaseUnknown_var iLine,
                                                            VORListValVORBaseUnknown_var& oDescriptors) {
  if (!iSketch) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  oDescriptors.RemoveAll();
  VORListValVORBaseUnknown_var lines;
  if (FAILED(GetLinesFromSketchProfile(iSketch, lines))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (iLine) {
    // A line that is not part of this sketch's profile gives S_FALSE and an empty list, since the
    // descriptors were cleared above.
    if (!lines.Locate(iLine)) return S_FALSE;
    lines.RemoveAll();
    lines.Append(iLine);
    iMode = 0;
  }
  VORIPLMComponent_var component;
  if (FAILED(RepComponent(VORBaseUnknown_var(iSketch), component))) return E_UNEXPECTED;
  // Mode 1 takes every second line, starting at the third when there are more than two: six lines
  // give 3 and 5, three lines give 3, two lines give 1. Any other mode takes them all.
  const int first = iMode == 1 && lines.Size() > 2 ? 3 : 1;
  const int step = iMode == 1 ? 2 : 1;
  for (int i = first; i <= lines.Size(); i += step) {
    VORBaseUnknown_var descriptor;
    if (HRESULT rc = Describe(component, lines[i], descriptor); FAILED(rc)) return rc;
    if (descriptor) oDescriptors.Append(descriptor);
  }
  return S_OK;
}

HRESULT VORPlxClippingToolbox::GetMathTransfoFromPoints(const VORMathPlane* iSketchPlane, const VORMathPoint* iFirst,
                                                        const VORMathPoint* iSecond,
                                                        const VORMathPlane* iReferencePlane, bool iReverse,
                                                        VORMathTransformation& oTransformation,
                                                        VORMathPlane& oPlane) {
  if (!iSketchPlane || !iFirst || !iSecond) return E_FAIL;
  // Reversing flips the direction only; the origin stays at iFirst. From (0,0,0) to (10,0,0), d is
  // (10,0,0), or (-10,0,0) when reversed.
  const VORMathVector d = iReverse ? *iFirst - *iSecond : *iSecond - *iFirst;
  VORMathTransformation transformation;
  VORMathPlane plane;
  // Two points that coincide give no direction: no plane, no transformation.
  if (FAILED(AxisOnSegment(*iFirst, d, iSketchPlane->GetNormal(), transformation, plane))) return E_FAIL;
  if (iReferencePlane) {
    const VORMathVector& r1 = iReferencePlane->GetFirstDirection();
    // The angle is measured about the reference plane's own normal, r1 ^ second direction. A raw 3
    // pi/2 becomes -pi/2, the same turn taken the short way, while exactly pi stays pi.
    const double alpha = Centered(d.GetAngleTo(r1, r1 ^ iReferencePlane->GetSecondDirection()));
    // The placement is the right-hand factor, so it applies first and the turn follows. The turn's
    // axis passes through iFirst, which therefore stays fixed.
    transformation = VORMathTransformation::Rotation(*iFirst, plane.GetFirstDirection() ^ plane.GetSecondDirection(),
                                                     alpha) * transformation;
  }
  oTransformation = transformation;
  // This is the plane before any turn: the reference plane affects the transformation only.
  oPlane = plane;
  return S_OK;
}

// Gives the turn about iPlane's normal, through its origin, that is meant to bring its first
// direction onto the reference's. When both references are given, iReference wins, and if it
// yields no plane the call fails rather than falling back on iReferencePlane.
HRESULT VORPlxClippingToolbox::GetOrientationTransfoFromReference(const VORMathPlane* iPlane,
                                                                  const VORBaseUnknown_var& iReference,
                                                                  const VORMathPlane* iReferencePlane,
                                                                  VORMathTransformation& oTransformation) {
  if (!iPlane) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (!iReference && !iReferencePlane) return E_FAIL;
  std::unique_ptr<VORMathPlane> owned;
  const VORMathPlane* reference = iReferencePlane;
  if (iReference) {
    VORIMelPosition3D_var position(iReference);
    if (!position) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    // Starts null because the outcome is judged by the pointer, not by the return code. The plane
    // handed back belongs to the caller; owned frees it on each return path and keeps it alive
    // while r1 refers into it.
    VORMathPlane* given = nullptr;
    position->GetPositionPlane(given);
    owned.reset(given);
    reference = given;
  }
  if (!reference) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const VORMathVector& u = iPlane->GetFirstDirection();
  const VORMathVector& r1 = reference->GetFirstDirection();
  const double alpha = Centered(u.GetAngleTo(r1, r1 ^ reference->GetSecondDirection()));
  oTransformation = VORMathTransformation::Rotation(iPlane->GetOrigin(), iPlane->GetNormal(), alpha);
  return S_OK;
}

// Accepts a sketch, whose first straight line is used, or a single line, whose father must be the
// sketch. S_FALSE means no sketch was found. S_OK is also returned when the sketch holds no usable
// line, and both outputs are then untouched, so callers should set them beforehand.
HRESULT VORPlxClippingToolbox::GetMathTransfoFromProfile(const VORISpecObject_var& iProfile,
                                                         const VORBaseUnknown_var& iReference,
                                                         const VORMathPlane* iReferencePlane, bool iReverse,
                                                         VORMathTransformation& oTransformation,
                                                         VORMathPlane& oPlane) {
  if (!iProfile) return E_FAIL;
  VORISketch_var sketch(iProfile);
  VORI2DStraightLine_var profileLine(iProfile);
  if (!sketch && profileLine) {
    VORBaseUnknown_var father;
    father.Attach(iProfile->GetFather());
    sketch = father;
  }
  if (!sketch) return S_FALSE;
  double o[3], h[3], v[3];
  if (FAILED(sketch->GetAbsolutAxisData(o, h, v))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  const VORMathPlane sketchPlane(VORMathPoint(o[0], o[1], o[2]), VORMathVector(h[0], h[1], h[2]),
                                 VORMathVector(v[0], v[1], v[2]));
  VORListValVORI2DWFGeometry_var components;
  if (FAILED(sketch->GetComponents("VORI2DWFGeometry", components))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORI2DStraightLine_var line;
  if (profileLine) {
    if (!components.Locate(profileLine)) return S_OK;
    line = profileLine;
  } else {
    // The assignment leaves line null for a component that is not a straight line, so the loop
    // stops at the first one that is.
    for (int i = 1; i <= components.Size() && !line; ++i) line = components[i];
  }
  if (!line) return S_OK;
  VORMathPoint2D origin;
  VORMathVector2D delta;
  if (FAILED(line->GetOrigin(origin)) || FAILED(line->GetDirection(delta))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Lifts the 2D line into space through the sketch's absolute axis. With the sketch origin at
  // (0,0,5), H along X and V along Y, a line from (2,3) with direction (4,0) gives a = (2,3,5) and
  // b = (6,3,5).
  const VORMathPoint a = sketchPlane.EvalPoint(origin.x, origin.y);
  const VORMathPoint b = sketchPlane.EvalPoint(origin.x + delta.x, origin.y + delta.y);
  VORMathTransformation transformation;
  VORMathPlane plane;
  // A line of no length gives no direction to place anything along.
  if (FAILED(AxisOnSegment(a, iReverse ? a - b : b - a, sketchPlane.GetNormal(), transformation, plane)))
    return E_FAIL;
  if (iReference || iReferencePlane) {
    VORMathTransformation orientation;
    // A reference that gives no orientation is not an error here: the profile keeps its placement
    // along the line.
    if (FAILED(GetOrientationTransfoFromReference(&plane, iReference, iReferencePlane, orientation)))
      orientation = VORMathTransformation();
    transformation = orientation * transformation;
  }
  oTransformation = transformation;
  oPlane = plane;
  return S_OK;
}

// Creates a sketch when ioSketch is null, then moves new and existing sketches by the same steps.
// S_OK means the axis was written; S_FALSE means it was left alone, which can also happen just
// after a creation. oDescriptor is written only when a sketch is created.
HRESULT VORPlxClippingToolbox::CreateUpdateSketchFromPlane(const VORMathPlane* iPlane,
                                                           const VORIContainer_var& iContainer,
                                                           VORISpecObject_var& ioSketch,
                                                           VORBaseUnknown_var& oDescriptor) {
  if (!iPlane) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // A sketch on an axis that is not finite serves as no profile any more: no sketch is made or moved for one.
  if (!iPlane->IsFinite()) return E_FAIL;
  if (!ioSketch && !iContainer) return E_FAIL;
  if (ioSketch && !VORISketch_var(ioSketch)) return E_FAIL;
  if (!ioSketch) {
    VORISketchFactory_var factory(iContainer);
    if (!factory) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    const double origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
    VORISketch_var created;
    factory->CreateSketch(origin, first, second, 0, created);
    // Handed out before the remaining steps, so the caller holds the new sketch even when one of
    // them fails.
    ioSketch = created;
    if (!ioSketch) {
      VOR_ASSERT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    VORIPLMComponent_var component;
    if (FAILED(RepComponent(VORBaseUnknown_var(ioSketch), component))) return E_UNEXPECTED;
    if (HRESULT rc = Describe(component, ioSketch, oDescriptor); FAILED(rc)) return rc;
  }
  VORISketchPositioning_var positioning(ioSketch);
  if (!positioning) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  int type = 0;
  // Only a sketch whose positioning type reads as 5 is moved; another type, or one that cannot be
  // read, leaves the sketch where it is.
  if (FAILED(positioning->GetPositioningType(type)) || type != 5) return S_FALSE;
  VORIMelPosition3D_var position(ioSketch);
  if (!position) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORMathPlane* given = nullptr;
  if (FAILED(position->GetPositionPlane(given))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  std::unique_ptr<VORMathPlane> current(given);
  const VORMathPoint& o = iPlane->GetOrigin();
  const VORMathVector& h = iPlane->GetFirstDirection();
  const VORMathVector& v = iPlane->GetSecondDirection();
  // Origin and both directions must each agree within 0.0001 for the move to be skipped.
  // Directions are compared as vectors, so a flipped unit direction differs by 2 and counts as a
  // move. Without a current plane the axis is written.
  if (current && current->GetOrigin().DistanceTo(o) < 0.0001 && (current->GetFirstDirection() - h).GetNorm() < 0.0001 &&
      (current->GetSecondDirection() - v).GetNorm() < 0.0001)
    return S_FALSE;
  // The move goes through the absolute axis, which is also what the position plane is read from,
  // so a repeated call with the same plane finds the sketch in place.
  const double origin[3] = {o.x, o.y, o.z}, first[3] = {h.x, h.y, h.z}, second[3] = {v.x, v.y, v.z};
  // A move that did not reach the sketch must not read as done.
  if (FAILED(VORISketch_var(ioSketch)->SetAbsolutAxisData(origin, first, second))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}
