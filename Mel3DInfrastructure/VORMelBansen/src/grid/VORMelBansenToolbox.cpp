/*
 * Works out planes and boxes for grids and their working supports, keeping no state between calls.
 * GetWosPlaneFromVOD builds on GetWosPlane: it takes the plane in the leaf's own frame, then
 * places it with the positions along the descriptor's component path. In the box and plane methods
 * S_FALSE means that there was nothing to give, while E_UNEXPECTED comes with an assertion, so
 * callers must compare with S_OK rather than use SUCCEEDED.
 */
#include "VORMelBansenToolbox.h"

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VOR2DBoundingBox.h"
#include "VORIContainer.h"
#include "VORIDftFrameMiniBoxProvider.h"
#include "VORIGSMCartesianGrid.h"
#include "VORIGSMIrregularGrid.h"
#include "VORIGSMWorkingSupport.h"
#include "VORIGSMWorkingSupportFactory.h"
#include "VORIMelBansenOwnerPriv.h"
#include "VORIPLMNavEntityPosition.h"
#include "VORISpecObject.h"
#include "VORMelTolerances.h"
#include "VORSysLog.h"

// Compares orientation alone: the origins are never read, so two planes with the same axes at
// different heights are compatible.
bool VORMelBansenToolbox::CheckPlanesCompatibility(const VORMathPlane& iP, const VORMathPlane& iQ) {
  VORMathVector pu = iP.GetFirstDirection(), pv = iP.GetSecondDirection(), pn = iP.GetNormal();
  VORMathVector qu = iQ.GetFirstDirection(), qv = iQ.GetSecondDirection(), qn = iQ.GetNormal();
  pu.Normalize(), pv.Normalize(), pn.Normalize(), qu.Normalize(), qv.Normalize(), qn.Normalize();
  const double angle = VORMelTolerances().GetTolerance(MelTolAngle);
  if (!qn.IsParallel(pn, angle)) return false;
  // Q's second direction needs no test, since it follows from the first when the axes are
  // perpendicular. A plane Q turned by 90 degrees about the normal has its first direction along
  // P's second and passes; turned by 45 degrees it matches neither and fails.
  return qu.IsParallel(pu, angle) || qu.IsParallel(pv, angle);
}

HRESULT VORMelBansenToolbox::GetBansenOwner2DBoxAuto(const VORBaseUnknown_var& iOwner, VORMathPoint2D& oMin,
                                                     VORMathPoint2D& oMax) {
  VORIMelBansenOwnerPriv_var priv(iOwner);
  if (!priv) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIDftFrameMiniBoxProvider_var provider(priv->Get2DBoxAuto());
  if (!provider) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The box belongs to this method, which deletes it once the bounds are copied out. With no box
  // the two output points keep their values.
  VOR2DBoundingBox* box = provider->GetFrameMiniBox();
  if (!box) return S_FALSE;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  box->GetParameter(xmin, xmax, ymin, ymax);
  delete box;
  // GetParameter gives both x bounds before the y bounds, so they are regrouped into corners: 0,
  // 4, 1, 3 becomes (0, 1) and (4, 3).
  oMin = VORMathPoint2D(xmin, ymin);
  oMax = VORMathPoint2D(xmax, ymax);
  return S_OK;
}

namespace {
// The axis system of a grid of either kind; false for no grid or a grid of neither kind.
bool GetGridAxisSystem(const VORBaseUnknown_var& iGrid, VORMathPoint& oOrigin, VORMathVector& oFirst,
                       VORMathVector& oSecond) {
  if (VORIGSMCartesianGrid_var cartesian = VORIGSMCartesianGrid_var(iGrid))
    return SUCCEEDED(cartesian->GetAxisSystem(oOrigin, oFirst, oSecond));
  if (VORIGSMIrregularGrid_var irregular = VORIGSMIrregularGrid_var(iGrid))
    return SUCCEEDED(irregular->GetAxisSystem(oOrigin, oFirst, oSecond));
  return false;
}
}  // namespace

HRESULT VORMelBansenToolbox::GetWosPlane(const VORBaseUnknown_var& iWOS, VORMathPlane& oPlane) {
  VORIGSMWorkingSupport_var support(iWOS);
  if (!support) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORMathPoint origin;
  VORMathVector first, second;
  // S_FALSE without an assertion covers a support with no grid, a grid of neither kind and a grid
  // that fails to give its axes.
  if (!GetGridAxisSystem(support->GetGrid(), origin, first, second)) return S_FALSE;
  // An axis system that spans no plane (directions parallel, null or no numbers) gives none: the plane stays.
  VORMathPlane plane;
  plane.Set(origin, first, second);
  if (!plane.IsValid()) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oPlane = plane;
  return S_OK;
}

HRESULT VORMelBansenToolbox::GetWosPlaneFromVOD(const VORBaseUnknown_var& iWOS, VORMathPlane& oPlane) {
  PLMIOmbVirtualObjectDescriptor_var descriptor(iWOS);
  if (!descriptor) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORBaseUnknown_var leaf;
  descriptor->GetLeafObject(leaf);
  if (!leaf) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  HRESULT result = GetWosPlane(leaf, oPlane);
  // Testing against S_OK also stops on S_FALSE, where no plane was set and there is nothing to
  // place.
  if (result != S_OK) return result;
  VORListValVORBaseUnknown_var instances;
  if (FAILED(descriptor->GetComponentPath(instances))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // From the last instance up to the root one, so that the root's position ends on the left.
  VORMathTransformation placement;
  for (int position = instances.Size(); position >= 1; --position) {
    VORIPLMNavEntityPosition_var instance(instances[position]);
    if (!instance) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    VORMathTransformation local;
    instance->GetPosition(local);
    // Each new position multiplies on the left. For a path root R, then A, then B, the loop builds
    // B, then A * B, then R * A * B, so a point of the leaf goes through B first and R last. The
    // list counts from 1.
    placement = local * placement;
  }
  const VORMathPlane placed = placement.ApplyToPlane(oPlane);
  // Tested again after placing, because a bad position can spoil a plane that was valid in the
  // leaf's frame.
  if (!placed.IsValid() || !placed.GetOrigin().IsFinite()) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oPlane = placed;
  return S_OK;
}

HRESULT VORMelBansenToolbox::GetWosSet(const VORBaseUnknown_var& iWOS, VORBaseUnknown_var& oSet) {
  if (!iWOS) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISpecObject_var feature(iWOS);
  if (!feature) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIContainer_var container;
  container.Attach(feature->GetFeatContainer());
  if (!container) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIGSMWorkingSupportFactory_var factory(container);
  if (!factory) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // Cleared first because the factory call's result is not read: a set left over from the caller
  // would otherwise pass for a found one.
  oSet = nullptr;
  factory->GetWorkingSupportSet(oSet, nullptr);
  if (!oSet) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}
