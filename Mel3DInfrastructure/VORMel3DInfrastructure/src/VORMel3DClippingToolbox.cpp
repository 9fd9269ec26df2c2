#include "VORMel3DClippingToolbox.h"

#include <cmath>

#include "VORBody.h"
#include "VORGeoFactory.h"
#include "VORIMelCuttingPlane.h"
#include "VORIMelTolerancesManager.h"
#include "VORIPlxClipping.h"
#include "VORShell.h"
#include "VORSysLog.h"

namespace {

// The body behind a handle, when it is one of the modeler's bodies.
VORBody* AsBody(const VORBaseUnknown_var& iObject) { return dynamic_cast<VORBody*>(iObject._raw()); }

}  // namespace

HRESULT VORMel3DClippingToolbox::CheckBoxActivation(const VORIMel3DBoxClipping_var& iBoxClipping) {
  if (!iBoxClipping) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIPlxClipping_var clipping(iBoxClipping._raw());
  if (!clipping) return S_OK;

  VORIPlxClipping::ClippingProfileMode mode = VORIPlxClipping::None;
  if (FAILED(clipping->GetClipProfileMode(mode))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (mode == VORIPlxClipping::Rectangle) return E_FAIL;
  bool active = false;
  if (FAILED(clipping->GetBackClippingActivation(active))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (active) return E_FAIL;
  if (FAILED(clipping->GetFrontClippingActivation(active))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return active ? E_FAIL : S_OK;
}

bool VORMel3DClippingToolbox::CheckBoxObjectValidity(const VORIMel3DBoxClipping_var& iBoxClipping,
                                                     const VORMathPoint& iP0, const VORMathPoint& iP1,
                                                     const VORMathPoint& iP2, const VORMathPoint& iP3) {
  if (!iBoxClipping) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  VORMathVector a = iP1 - iP0, b = iP2 - iP0, c = iP3 - iP0;
  // The triple product is the determinant of the frame the edges make: flat and left-handed boxes fall below t.
  double determinant = a * (b ^ c);

  VORIMelTolerancesManager_var tolerances(iBoxClipping._raw());
  if (!tolerances) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  // A point that is not finite gives no determinant at all; comparing with it would let the box pass.
  if (!std::isfinite(determinant) || tolerances->GetTolerance(MelTolLength) > determinant) return false;

  VORIMelCuttingPlane_var cutting(iBoxClipping._raw());
  if (!cutting) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  VORMathPlane plane;
  if (FAILED(cutting->GetCuttingPlane(plane))) return true;

  double angle = tolerances->GetTolerance(MelTolAngle);
  VORMathVector normal = plane.GetNormal();
  return normal.IsParallel(a ^ b, angle) || normal.IsParallel(b ^ c, angle) || normal.IsParallel(c ^ a, angle);
}

HRESULT VORMel3DClippingToolbox::CheckBreakoutActivation(const VORIMelBreakoutClippingManager_var& iManager) {
  if (!iManager) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIMel3DClipping_var clipping(iManager._raw());
  if (!clipping) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return clipping->GetActivation() ? E_FAIL : S_OK;
}

bool VORMel3DClippingToolbox::CheckBreakoutValidity(const VORIMel3DClipping_var& iClipping,
                                                    const VORMathPlane& iPlane,
                                                    const VORListPtrVORMathPoint2D& iPoints) {
  if (!iClipping) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  VORIMelTolerancesManager_var tolerances(iClipping._raw());
  if (!tolerances) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  double t = tolerances->GetTolerance(MelTolLength);
  // A plane built from a null normal keeps its default directions; its invalidity is what tells it.
  double normalSquare = iPlane.IsValid() ? iPlane.GetNormal().GetSquareNorm() : 0.0;
  if (t > normalSquare) return false;

  int n = iPoints.Size();
  if (n <= 2) return false;
  for (int i = 1; i <= n; ++i)
    if (!iPoints[i]) {
      VOR_ASSERT_NULL_POINTER();
      return false;
    }
  auto edge = [&](int i) {  // e_i = P_(i+1) - P_i, the last edge closing the profile
    const VORMathPoint2D& from = *iPoints[i];
    const VORMathPoint2D& to = *iPoints[i == n ? 1 : i + 1];
    return to - from;
  };
  double turn = 0.0;
  for (int i = 1; i <= n; ++i) turn += edge(i).GetAngleTo(edge(i == n ? 1 : i + 1));
  return std::fabs(turn) >= t;
}

bool VORMel3DClippingToolbox::CheckBodyValidityForVisuMesh(const VORBody* iBody) {
  if (!iBody) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  if (iBody->GetNbDomains() != 1) return false;
  const VORDomain* domain = iBody->GetDomain(1);
  if (!domain) return false;
  if (domain->GetLowDimension() == 3) return true;
  const VORShell* shell = dynamic_cast<const VORShell*>(domain);
  return domain->GetLowDimension() == 2 && shell && shell->IsClosed();
}

bool VORMel3DClippingToolbox::CheckSpaceObjectValidity(const VORIMel3DSpaceClipping_var& iSpaceClipping) {
  if (!iSpaceClipping) return false;
  VORBaseUnknown_var object;
  int temporary = 0;
  // A failed answer carries no body to judge, whatever it left in the output.
  if (FAILED(iSpaceClipping->GetClippingBody(object, temporary))) return false;
  VORBody* body = AsBody(object);
  if (!body) return false;
  bool valid = CheckBodyValidityForVisuMesh(body);
  if (temporary) {
    // The body was made for this call: it must not outlive it.
    VORGeoFactory* factory = body->GetFactory();
    if (!factory)
      VOR_ASSERT_NULL_HANDLER();
    else if (FAILED(factory->Remove(body, 1)))
      VOR_ASSERT_BOOL();
  }
  return valid;
}

HRESULT VORMel3DClippingToolbox::RefreshVisu(const VORIMel3DClipping_var& iClipping) {
  if (!iClipping) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  bool active = iClipping->GetActivation();
  // Each switch that changes the value notifies the observers; a refused first switch changes nothing.
  iClipping->SetActivation(!active);
  iClipping->SetActivation(active);
  return S_OK;
}
