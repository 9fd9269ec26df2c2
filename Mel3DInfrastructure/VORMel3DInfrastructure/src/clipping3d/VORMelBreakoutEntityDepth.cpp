/*
 * Measures the distance between the plane of the entity a descriptor designates and the profile
 * plane of a breakout. Compute resolves the descriptor to its leaf object, EntityPlane reads that
 * object's own plane, and the breakout carries it into context before parallelism and distance are
 * evaluated. Both outputs are reset first, so planes that are not parallel give S_OK with false
 * and 0.
 */
#include "VORMelBreakoutEntityDepth.h"

#include <cmath>

#include "VORIBRepAccess.h"
#include "VORIMelPosition3D.h"
#include "VORPlane.h"
#include "VORSysLog.h"

namespace {

// The entity's own plane: its 3D position, else the plane its first geometric element lies on.
HRESULT EntityPlane(VORBaseUnknown* iObject, VORMathPlane& oPlane) {
  VORIMelPosition3D_var position(iObject);
  if (position) {
    VORMathPlane* plane = nullptr;
    // The position hands out a plane that this function owns: it is copied, then deleted. The
    // failure path below deletes it too, which is harmless on null.
    if (SUCCEEDED(position->GetPositionPlane(plane))) {
      if (!plane) {
        VOR_ASSERT_NULL_POINTER();
        return E_UNEXPECTED;
      }
      oPlane = *plane;
      delete plane;
      return S_OK;
    }
    delete plane;
  }
  VORIBRepAccess_var brep(iObject);
  VORListValVORBaseUnknown_var elements;
  // The list counts from 1, so one element is enough for the read of elements[1].
  if (!brep || FAILED(brep->GetGeometricElements(elements)) || elements.Size() < 1) return E_FAIL;
  VORBaseUnknown_var first = elements[1];
  const VORPlane* plane = first ? dynamic_cast<const VORPlane*>(first->GetImpl()) : nullptr;
  if (!plane) return E_FAIL;
  oPlane = plane->GetMathPlane();
  return S_OK;
}

}  // namespace

HRESULT VORMelBreakoutEntityDepth::Compute(const VORIMelBreakoutDescriptionAccess_var& iBreakout,
                                           const PLMIOmbVirtualObjectDescriptor_var& iDescriptor, bool& oParallel,
                                           double& oDepth) {
  oParallel = false;
  oDepth = 0.0;
  VORBaseUnknown_var object;
  if (iDescriptor) iDescriptor->GetLeafObject(object);
  if (!iBreakout || !object) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORMathPlane entity;
  HRESULT found = EntityPlane(object->GetImpl(), entity);
  if (FAILED(found)) return found;
  // The profile plane must be there: a missing one would silently measure from the canonical plane.
  VORMathPlane profile(VORMathO, VORMathVector(0, 0, 0), VORMathVector(0, 0, 0));
  // Any result other than S_OK is refused for the profile, S_FALSE included. The entity plane is
  // changed in place, so it must be carried into context before it is compared.
  if (iBreakout->GetPolygonDefPlane(profile) != S_OK || !profile.IsValid() ||
      FAILED(iBreakout->GetPlaneInContext(iDescriptor, entity)) || !entity.IsValid()) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (!iBreakout->ArePlanesParallel(profile, entity)) return S_OK;
  oParallel = true;
  // Signed projection on the entity's normal; shifts within the plane drop out. With the profile
  // origin (0,0,0), the entity origin (3,4,10) and the normal (0,0,1) the depth is 10; the normal
  // (0,0,-1) gives -10.
  oDepth = (entity.GetOrigin() - profile.GetOrigin()) * entity.GetNormal();
  return S_OK;
}
