/*
 * Keeps a breakout in the attributes of its feature: an active flag, a profile plane, a 2D
 * profile, a depth offset and a link to a 3D entity. The depth plane is not stored but derived
 * from the profile plane and the offset. Setters that change the flag or the geometry write first
 * and then call _AfterChange, which empties the volume result and tells the host view.
 * SetAssocEntity turns an entity into a depth and goes through SetDepthOffset, so it triggers the
 * same sequence.
 */
#include "VOREMelBreakoutDescriptionAccess.h"

#include <cmath>
#include <new>

#include "VORIDftViewPositioning.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutModificationSender.h"
#include "VORIPLMNavEntityPosition.h"
#include "VORISpecObject.h"
#include "VORMel3DClippingToolbox.h"
#include "VORMelBreakoutEntityDepth.h"
#include "VORMelFeatureFather.h"
#include "VOROmbCuteUniversalLink.h"
#include "VOROsmExternalServices.h"
#include "VORRawColl.h"
#include "VORSpecLinkServices.h"
#include "VORSysLog.h"

VOR_IMPLEMENT_CLASS(VOREMelBreakoutDescriptionAccess, DataExtension, VORIMelBreakoutDescriptionAccess,
                    "BreakOutDescription")
VOR_REGISTER_BOA(0029, VORIMelBreakoutDescriptionAccess, VOREMelBreakoutDescriptionAccess)

namespace {
const char* const kActive = "IsActive";
const char* const kPlane = "PolygonDefPlane";
const char* const kProfile = "PolygonDef";
const char* const kDepth = "DepthOffset";
const char* const kEntity = "AssocEntity";
const char* const kResult = "BreakoutVolumeResult";
// Three directions and an origin of three coordinates each: 3 * 3 + 3 = 12.
constexpr int kPlaneValues = 12;
// Normals within this angle (radians) count as parallel, either way round.
constexpr double kParallelAngle = 1e-9;
}  // namespace

// Callers test only the returned key: it is null when the access is missing too, so a valid key
// means oAccess can be used.
VORISpecAttrKey_var VOREMelBreakoutDescriptionAccess::_GetAttrKey(VORISpecAttrAccess_var& oAccess,
                                                                 const char* iName) {
  oAccess = GetImpl();
  VORISpecAttrKey_var key;
  if (oAccess) key.Attach(oAccess->GetAttrKey(iName));
  if (!oAccess || !key) VOR_ASSERT_NULL_HANDLER();
  return key;
}

// The clipping manager must sit on the direct father of the breakout. S_FALSE means the activation
// was refused and the flag was left alone.
HRESULT VOREMelBreakoutDescriptionAccess::SetActive(bool iActive) {
  VORIMelBreakoutClippingManager_var manager(VORMelFeatureFather::Of(GetImpl()));
  if (!manager) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Only switching on is checked; switching off needs no permission. The check comes before the
  // comparison with the current flag, so a breakout that is already active can also get S_FALSE.
  if (iActive && VORMel3DClippingToolbox::CheckBreakoutActivation(manager) != S_OK) return S_FALSE;
  bool current = false;
  GetActive(current);
  // An unchanged flag returns before the write, so the computed volume is kept and no event is
  // fired.
  if (current == iActive) return S_OK;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kActive);
  if (!key) return E_UNEXPECTED;
  if (FAILED(access->SetBoolean(key, iActive))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _AfterChange();
  return S_OK;
}

HRESULT VOREMelBreakoutDescriptionAccess::GetActive(bool& oActive) {
  oActive = false;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kActive);
  if (!key) return E_UNEXPECTED;
  if (FAILED(access->GetBoolean(key, oActive))) {
    // The failed read may have touched the output, so it is set back to inactive.
    oActive = false;
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// Stores the plane as the transformation that carries the reference axis system onto the plane's
// own origin, directions and normal. GetPolygonDefPlane reverses this by applying the stored
// transformation to the reference plane.
HRESULT VOREMelBreakoutDescriptionAccess::SetPolygonDefPlane(const VORMathPlane& iPlane) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kPlane);
  if (!key) return E_UNEXPECTED;
  VORMathTransformation frame;
  frame.SetFromOIJKToAxis(
      VORMathAxis(iPlane.GetOrigin(), iPlane.GetFirstDirection(), iPlane.GetSecondDirection(), iPlane.GetNormal()));
  double coefficients[kPlaneValues];
  frame.GetCoefficients(coefficients);
  VORRawColldouble values(kPlaneValues);
  for (double value : coefficients) values.Append(value);
  // One write replaces the list: a failed one keeps the previous plane.
  if (FAILED(access->SetDoubleList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _AfterChange();
  return S_OK;
}

// An empty list answers S_OK and a list of the wrong length S_FALSE, both leaving oPlane
// untouched. A caller that must know whether a plane was stored passes in an invalid one and tests
// it afterwards.
HRESULT VOREMelBreakoutDescriptionAccess::GetPolygonDefPlane(VORMathPlane& oPlane) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kPlane);
  if (!key) return E_UNEXPECTED;
  VORRawColldouble values;
  if (FAILED(access->GetDoubleList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (values.Size() == 0) return S_OK;
  if (values.Size() != kPlaneValues) return S_FALSE;
  double coefficients[kPlaneValues];
  for (int i = 0; i < kPlaneValues; ++i) coefficients[i] = values[i + 1];
  VORMathTransformation frame;
  frame.SetCoefficients(coefficients);
  oPlane = frame.ApplyToPlane(VORMathOIJ);
  return S_OK;
}

// The whole list is checked before the attribute is opened, so a null entry or an empty list
// changes nothing. One or two points are accepted here, though the breakout's mesh builder asks
// for at least three.
HRESULT VOREMelBreakoutDescriptionAccess::SetPolygonDef(const VORListPtrVORMathPoint2D& iPoints) {
  bool complete = iPoints.Size() > 0;
  for (int i = 1; complete && i <= iPoints.Size(); ++i) complete = iPoints[i] != nullptr;
  if (!complete) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kProfile);
  if (!key) return E_UNEXPECTED;
  // Points are flattened in pairs: (1, 2) and (3, 4) are stored as 1, 2, 3, 4.
  VORRawColldouble values(2 * iPoints.Size());
  for (int i = 1; i <= iPoints.Size(); ++i) values.Append(iPoints[i]->x), values.Append(iPoints[i]->y);
  // One write replaces the list: a failed one keeps the previous profile.
  if (FAILED(access->SetDoubleList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _AfterChange();
  return S_OK;
}

// Appends to oPoints without emptying it, and the caller must delete the points. If memory runs
// out, those already appended stay in the list and still belong to the caller. A profile never set
// gives S_OK and no points.
HRESULT VOREMelBreakoutDescriptionAccess::GetPolygonDef(VORListPtrVORMathPoint2D& oPoints) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kProfile);
  if (!key) return E_UNEXPECTED;
  VORRawColldouble values;
  if (FAILED(access->GetDoubleList(key, values))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // A value left without its partner makes no point.
  for (int i = 1; i + 1 <= values.Size(); i += 2) {
    VORMathPoint2D* point = new (std::nothrow) VORMathPoint2D(values[i], values[i + 1]);
    if (!point) return E_OUTOFMEMORY;
    oPoints.Append(point);
  }
  return S_OK;
}

// The new depth is not compared with the stored one, so writing the same value again still empties
// the result and fires the event.
HRESULT VOREMelBreakoutDescriptionAccess::SetDepthOffset(double iDepth) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kDepth);
  if (!key) return E_UNEXPECTED;
  if (FAILED(access->SetDouble(key, iDepth))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  _AfterChange();
  return S_OK;
}

HRESULT VOREMelBreakoutDescriptionAccess::GetDepthOffset(double& oDepth) {
  oDepth = 0.0;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kDepth);
  if (!key) return E_UNEXPECTED;
  if (FAILED(access->GetDouble(key, oDepth))) {
    oDepth = 0.0;
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// E_UNEXPECTED means an attribute could not be read, E_FAIL that no usable plane or depth is
// stored. oPlane is written only on success.
HRESULT VOREMelBreakoutDescriptionAccess::GetDepthPlane(VORMathPlane& oPlane) {
  // An unset plane reads back untouched: this one stays invalid then, and no default plane is made up.
  VORMathPlane plane(VORMathO, VORMathVector(0, 0, 0), VORMathVector(0, 0, 0));
  HRESULT read = GetPolygonDefPlane(plane);
  double depth = 0.0;
  if (FAILED(read) || FAILED(GetDepthOffset(depth))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (read != S_OK || !plane.IsValid() || !std::isfinite(depth)) return E_FAIL;
  // Only the origin moves, so the depth plane stays parallel to the profile plane. With origin (0,
  // 0, 10), normal (0, 0, 1) and depth -4, the new origin is (0, 0, 6).
  plane.SetOrigin(plane.GetOrigin() + depth * plane.GetNormal());
  oPlane = plane;
  return S_OK;
}

HRESULT VOREMelBreakoutDescriptionAccess::SetAssocEntity(const VORBaseUnknown_var& iEntity) {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kEntity);
  if (!key) return E_UNEXPECTED;
  PLMIOmbVirtualObjectDescriptor_var descriptor(iEntity);
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Everything is worked out before the old link is replaced, so a refused entity leaves the breakout as it was.
  bool parallel = false;
  double depth = 0.0;
  HRESULT computed = VORMelBreakoutEntityDepth::Compute(this, descriptor, parallel, depth);
  if (FAILED(computed)) return computed;
  // A single offset along the normal can describe only a plane parallel to the profile plane, so
  // any other entity is refused.
  if (!parallel) return E_FAIL;
  VORBaseUnknown_var link;
  VOROmbCuteUniversalLink::Create(descriptor._raw(), link, nullptr, nullptr, nullptr);
  if (!link) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (FAILED(access->SetLinkObject(key, link._raw()))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // SetDepthOffset also empties the old volume and notifies the view. SynchronizeAssocEntity may
  // answer S_FALSE when there is nothing to synchronize, which does not count as a failure here.
  if (FAILED(SetDepthOffset(depth)) || FAILED(SynchronizeAssocEntity())) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// oDescriptor is non-null only with S_OK. S_FALSE covers a link that was never set as well as a
// lookup that itself answers S_FALSE; other lookup results become E_FAIL.
HRESULT VOREMelBreakoutDescriptionAccess::GetAssocEntity(PLMIOmbVirtualObjectDescriptor_var& oDescriptor) {
  oDescriptor = nullptr;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kEntity);
  if (!key) return E_UNEXPECTED;
  if (!access->TestAttributeValue(key)) return S_FALSE;
  VORBaseUnknown_var descriptor;
  HRESULT found = VORSpecLinkServices::GetVODescriptor(GetImpl(), kEntity, 0, descriptor, 1, nullptr, nullptr);
  if (found == S_OK) {
    oDescriptor = descriptor;
    if (oDescriptor) return S_OK;
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return found == S_FALSE ? S_FALSE : E_FAIL;
}

VORBaseUnknown_var VOREMelBreakoutDescriptionAccess::GetBreakoutVolumeResult() {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kResult);
  if (!key) return nullptr;
  VORBaseUnknown_var result;
  if (FAILED(access->GetSpecObject(key, result))) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  return result;
}

// Removes only the link. The depth offset taken from the entity stays, so the volume is unchanged
// and needs neither a reset nor an event.
HRESULT VOREMelBreakoutDescriptionAccess::UnsetAssocEntity() {
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kEntity);
  if (!key) return E_UNEXPECTED;
  if (access->TestAttributeValue(key) && FAILED(access->Unset(key))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREMelBreakoutDescriptionAccess::SynchronizeAssocEntity() {
  PLMIOmbVirtualObjectDescriptor_var descriptor;
  // The return code can be ignored because the descriptor is null after every outcome but S_OK.
  GetAssocEntity(descriptor);
  if (!descriptor) return S_FALSE;
  VORISpecAttrAccess_var access;
  VORISpecAttrKey_var key = _GetAttrKey(access, kEntity);
  if (!key) return E_UNEXPECTED;
  // Starts from a nonzero value, so a status call that leaves it alone ends in S_FALSE; only 0
  // leads on to Synchronize.
  int status = 4;
  VOROsmExternalServices::SynchronizeStatus(status, access, key, 0);
  if (status != 0) return S_FALSE;
  VOROsmExternalServices::Synchronize(access, key, 0);
  return S_OK;
}

// Compares normals only, so coincident planes and planes any distance apart both count as
// parallel.
bool VOREMelBreakoutDescriptionAccess::ArePlanesParallel(const VORMathPlane& iPlane1, const VORMathPlane& iPlane2) {
  return iPlane2.GetNormal().IsParallel(iPlane1.GetNormal(), kParallelAngle);
}

HRESULT VOREMelBreakoutDescriptionAccess::GetPlaneInContext(const PLMIOmbVirtualObjectDescriptor_var& iDescriptor,
                                                           VORMathPlane& ioPlane) {
  if (!iDescriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORListValVORBaseUnknown_var components;
  if (FAILED(iDescriptor->GetComponentPath(components))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // The deepest instance's position is applied first, the root's last.
  VORMathTransformation context;
  for (int i = components.Size(); i >= 1; --i) {
    VORIPLMNavEntityPosition_var placed(components[i]);
    VORMathTransformation position;
    if (!placed || FAILED(placed->GetPosition(position))) {
      VOR_ASSERT_NULL_HANDLER();
      // An instance without a readable position adds nothing to the context, and the walk goes on
      // with its parent.
      continue;
    }
    // Multiplying on the left applies the parent after the child. With a child shifted by (0, 5,
    // 0) under a root turned 90 degrees about z, the child's origin goes to (0, 5, 0) and then to
    // (-5, 0, 0).
    context = position * context;
  }
  ioPlane = context.ApplyToPlane(ioPlane);
  return S_OK;
}

HRESULT VOREMelBreakoutDescriptionAccess::_ResetBreakoutVolumeResult() {
  VORIMel3DClippingVolumeResult_var result(GetBreakoutVolumeResult());
  if (!result) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(result->ResetResult())) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VOREMelBreakoutDescriptionAccess::_FireBreakoutModification() {
  // The host view, else the topmost ancestor.
  VORBaseUnknown_var target = GetImpl();
  for (VORBaseUnknown_var feature = target; feature; feature = VORMelFeatureFather::Of(feature)) {
    // Set before the test, so target is the view when the loop breaks and the last ancestor
    // visited when no view is found.
    target = feature;
    if (VORIDftViewPositioning_var(feature)) break;
  }
  VORIMelBreakoutModificationSender_var sender(target);
  if (!sender) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (FAILED(sender->FireBreakoutModifEvent())) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// The reset must come before the event: a listener that calls ComputeResult while the old points
// are still stored would get S_OK and the old mesh. Both results are dropped, so a setter's S_OK
// vouches for the attribute write only.
void VOREMelBreakoutDescriptionAccess::_AfterChange() {
  _ResetBreakoutVolumeResult();
  _FireBreakoutModification();
}
