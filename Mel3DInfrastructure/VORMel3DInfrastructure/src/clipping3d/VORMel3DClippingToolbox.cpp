/*
 * Decides whether a box, a breakout or a clipping object may be used, and converts between picked
 * paths, object descriptors and meshes. A descriptor leads to its clipping object through its
 * target or through the product instances on its path, and both meshing and descriptor building
 * rely on that search. A picked path becomes a descriptor by two routes tried in turn, each ending
 * with the consent of the clipping. Clipping bodies may be made for a single call, so the methods
 * that fetch one also remove it.
 */
#include "VORMel3DClippingToolbox.h"

#include <cmath>

#include "VORBody.h"
#include "VORGeoFactory.h"
#include "VORIBuildPath.h"
#include "VORIMel3DSpaceClippingAddOn.h"
#include "VORIMelCuttingPlane.h"
#include "VORIMelTolerancesManager.h"
#include "VORIPLMNavInstance.h"
#include "VORIPLMNavOccurrence.h"
#include "VORIPLMNavReference.h"
#include "VORIPLMNavRepInstance.h"
#include "VORIPLMNavRepOccurrence.h"
#include "VORIPLMNavRepReference.h"
#include "VORISpecObject.h"
#include "VORMelPLMComponentsToolbox.h"
#include "VOROvoAssemblyToolbox.h"
#include "VORPolyBodyTransformOper.h"
#include "VORPolyFactoryImpl.h"
#include "VORSoftwareConfiguration.h"
#include "VORTessPolyMeshTessellator.h"
#include "VORIPlxClipping.h"
#include "VORPLMOccurrenceWrapper.h"
#include "VORPathElement.h"
#include "VORShell.h"
#include "VORSysLog.h"

namespace {

// The body behind a handle, when it is one of the modeler's bodies.
VORBody* AsBody(const VORBaseUnknown_var& iObject) { return dynamic_cast<VORBody*>(iObject._raw()); }

// A body made for one call must not outlive it, whichever way the call ends; false when it could not be removed.
bool RemoveTemporaryBody(VORBody* iBody, int iTemporary) {
  // With iTemporary at 0 the body was not made for this call and must stay, which counts as
  // success.
  if (!iTemporary || !iBody) return true;
  VORGeoFactory* factory = iBody->GetFactory();
  if (!factory) {
    VOR_ASSERT_NULL_HANDLER();
    return false;
  }
  if (FAILED(factory->Remove(iBody, 1))) {
    VOR_ASSERT_BOOL();
    return false;
  }
  return true;
}

}  // namespace

// S_OK lets the box be activated; E_FAIL means that another clipping stands in its way, be it a
// rectangular profile, the back plane or the front plane. E_UNEXPECTED is kept for a state that
// cannot be read, so callers should test for success, not for E_FAIL.
HRESULT VORMel3DClippingToolbox::CheckBoxActivation(const VORIMel3DBoxClipping_var& iBoxClipping) {
  if (!iBoxClipping) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORIPlxClipping_var clipping(iBoxClipping._raw());
  // An object without this interface has no profile, back or front clipping to compete with the
  // box.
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
  // active is false again at this point, because an active back clipping has already returned.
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
  // Edges of 10, 20 and 5 along right-handed axes give 1000; swapping P1 and P2 gives -1000, and a
  // P3 in the plane of the others gives 0. The sign matters beyond this check: the face normals
  // that BoxFaces derives point into the box for a right-handed frame.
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
  // Without a cutting plane there is nothing for the box to line up with, so the shape test above
  // decides alone.
  if (FAILED(cutting->GetCuttingPlane(plane))) return true;

  double angle = tolerances->GetTolerance(MelTolAngle);
  VORMathVector normal = plane.GetNormal();
  // The three cross products are the directions normal to the faces: the cutting plane has to run
  // parallel to one pair of faces, within the angular tolerance. A plane that cuts off a corner of
  // the box is refused.
  return normal.IsParallel(a ^ b, angle) || normal.IsParallel(b ^ c, angle) || normal.IsParallel(c ^ a, angle);
}

// The rule behind it is the one CreateBreakoutClipping applies: breakouts cut the view while the
// 3D clipping is off, so an active clipping answers E_FAIL.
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

// Accepts a profile of at least three points, on a plane with a usable normal, whose closed
// outline makes a net turn.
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
  // Tested up front because the edge function below dereferences the points without looking.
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
  // Sums the turning angles between successive edges round the closed outline. A square turns four
  // times by pi/2 the same way, 2 pi or about 6.28 in all, and passes; in a symmetric figure of
  // eight the turns of the two loops cancel to 0, and it is refused. With n = 4, edge(4) runs from
  // P4 to P1 and is compared with edge(1).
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
  // A solid passes by its dimension, a surface when it is a closed shell: either one encloses a
  // volume. An open sheet or a wire does not and is refused.
  if (domain->GetLowDimension() == 3) return true;
  const VORShell* shell = dynamic_cast<const VORShell*>(domain);
  return domain->GetLowDimension() == 2 && shell && shell->IsClosed();
}

// The body is fetched just to be judged and the verdict is not kept, so each call may build a body
// anew. A temporary body that cannot be removed asserts but does not change the verdict.
bool VORMel3DClippingToolbox::CheckSpaceObjectValidity(const VORIMel3DSpaceClipping_var& iSpaceClipping) {
  if (!iSpaceClipping) return false;
  VORBaseUnknown_var object;
  int temporary = 0;
  HRESULT answered = iSpaceClipping->GetClippingBody(object, temporary);
  VORBody* body = AsBody(object);
  // A failed answer carries no body to judge, whatever it left in the output; a body made for it still goes.
  bool valid = SUCCEEDED(answered) && body && CheckBodyValidityForVisuMesh(body);
  RemoveTemporaryBody(body, temporary);
  return valid;
}

// Meshes the body in its own coordinates, then moves the mesh into the context. The caller owns
// the mesh; null stands for any failure, including a descriptor without a usable clipping object.
VORIPolyMesh* VORMel3DClippingToolbox::BuildVisuMeshFromSPL(const PLMIOmbVirtualObjectDescriptor_var& iSPL,
                                                           double iSag) {
  if (!iSPL) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORIMel3DSpaceClipping_var spaceClipping(GetSpaceObjectClipping(iSPL));
  if (!spaceClipping) return nullptr;

  VORMathTransformation context;
  VORPLMOccurrenceWrapper wrapper = VORPLMOccurrenceWrapper::FromDescriptor(iSPL._raw());
  VORPathElement* path = nullptr;
  // A descriptor that gives no path is no error: context keeps its default value and is applied as
  // such. A path that exists but cannot be placed is one, since the mesh would end up in the wrong
  // spot.
  if (wrapper.IsValid() && SUCCEEDED(wrapper.BuildPathElement(path, nullptr)) && path) {
    HRESULT placed = VOROvoAssemblyToolbox::GetMechPartToContextTransfo(*path, context);
    path->Release();
    if (FAILED(placed)) {
      VOR_ASSERT_BOOL();
      return nullptr;
    }
  } else if (path) {
    // A path handed back together with a failure still has to be released.
    path->Release();
  }

  VORBaseUnknown_var object;
  int temporary = 0;
  spaceClipping->GetClippingBody(object, temporary);
  VORBody* body = AsBody(object);
  if (!body || !CheckBodyValidityForVisuMesh(body)) {
    if (body) VOR_ASSERT_BOOL();
    else VOR_ASSERT_NULL_HANDLER();
    RemoveTemporaryBody(body, temporary);
    return nullptr;
  }
  // From here on each exit has two things to settle: the mesh and the temporary body.
  VORIPolyMesh* mesh = VORPolyFactoryImpl::CreateEmptyPolyMesh(0);
  if (!mesh) {
    VOR_ASSERT_NULL_POINTER();
    RemoveTemporaryBody(body, temporary);
    return nullptr;
  }
  VORTessSettings settings(iSag, VORMathInfinite, VORPI * 0.25, 0, 2, 3, "Mel3DInfrastructure");
  VORSoftwareConfiguration* configuration = VORSoftwareConfiguration::Create();
  int diagnostic = VORTessPolyMeshTessellator::Compute(body, settings, mesh, configuration, "Mel3DInfrastructure");
  if (configuration) configuration->Release();
  // Any diagnostic other than 0 discards the mesh, however much of it was filled. There is no
  // assert on this way out; the null answer is the sign.
  if (diagnostic != 0) {
    mesh->Release();
    RemoveTemporaryBody(body, temporary);
    return nullptr;
  }
  VORPolyBodyTransformOper::Transform(mesh, context, nullptr);
  // The body is removed after the tessellation, its last use. A failed removal costs the caller
  // the mesh as well, so a mesh in hand also means that no temporary body stayed behind.
  if (!RemoveTemporaryBody(body, temporary)) {
    mesh->Release();
    return nullptr;
  }
  return mesh;
}

// Switches the activation to its opposite and back, so that the observers are told twice and the
// clipping ends where it began: an active clipping goes to false, then to true. Observers see the
// state in between, so a call from inside such a notice would start the switching again.
HRESULT VORMel3DClippingToolbox::RefreshVisu(const VORIMel3DClipping_var& iClipping) {
  if (!iClipping) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  bool active = iClipping->GetActivation();
  // Each switch that changes the value notifies the observers; a refused first switch changes nothing.
  if (FAILED(iClipping->SetActivation(!active))) return S_OK;
  HRESULT result = iClipping->SetActivation(active);
  if (FAILED(result)) {
    // The clipping must not stay switched the other way: one more try at its activation, and the caller is told.
    VOR_ASSERT_BOOL();
    iClipping->SetActivation(active);
    return result;
  }
  return S_OK;
}

// Builds the path from the root occurrence of iRootPath down to the object the descriptor points
// at. The caller owns the path and has to release it.
VORPathElement* VORMel3DClippingToolbox::BuildPathElementFromSPL(const VORPathElement& iRootPath,
                                                                 const PLMIOmbVirtualObjectDescriptor_var& iSPL) {
  if (!iSPL) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORIPLMNavOccurrence_var rootOccurrence(iRootPath[0]);
  if (!rootOccurrence) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORPLMOccurrenceWrapper wrapper = VORPLMOccurrenceWrapper::FromDescriptor(iSPL._raw(), rootOccurrence._raw());
  if (!wrapper.IsValid()) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  // The wrapper's chain starts at the root occurrence of iRootPath, so no base path is put before it.
  VORPathElement* path = nullptr;
  if (FAILED(wrapper.BuildPathElement(path, nullptr)) || !path) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORBaseUnknown_var target;
  iSPL->GetTargetObject(VORBaseUnknown::ClassId(), target);
  // A descriptor without a target still names a place, so the path of occurrences is answered
  // without a leaf.
  if (!target) return path;
  VORBaseUnknown* impl = target->GetImpl();
  VORIBuildPath_var builder(impl);
  if (builder) {
    VORPathElement* extended = nullptr;
    // The extended path is an object apart from the first one, which is therefore released here
    // whatever the outcome.
    HRESULT built = builder->ExtendPath(path, extended);
    path->Release();
    // A path handed back with a failure is not the caller's to trust.
    if (FAILED(built) && extended) {
      extended->Release();
      extended = nullptr;
    }
    return extended;
  }
  path->AddChildElement(impl);
  return path;
}

// The object the descriptor points at takes precedence over the products on its path. Both
// searches run CheckSpaceObjectValidity, so an answer other than null had a usable body when it
// was found.
VORBaseUnknown_var VORMel3DClippingToolbox::GetSpaceObjectClipping(const PLMIOmbVirtualObjectDescriptor_var& iSPL) {
  if (!iSPL) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var onTarget = GetSpaceObjectClippingOnTarget(iSPL);
  if (VORIMel3DSpaceClipping_var(onTarget)) return onTarget;
  return GetSpaceObjectClippingOnPOFI(iSPL);
}

VORBaseUnknown_var VORMel3DClippingToolbox::GetSpaceObjectClippingOnTarget(
    const PLMIOmbVirtualObjectDescriptor_var& iSPL) {
  if (!iSPL) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var target;
  if (FAILED(iSPL->GetTargetObject(VORBaseUnknown::ClassId(), target)) || !target) return nullptr;
  VORBaseUnknown_var impl(target->GetImpl());
  VORIMel3DSpaceClipping_var spaceClipping(impl);
  // An object that is no clipping object, or has no usable body, is an ordinary case here: null
  // without an assert lets GetSpaceObjectClipping go on to the path.
  if (!spaceClipping || !CheckSpaceObjectValidity(spaceClipping)) return nullptr;
  return impl;
}

// Walks the instance path from the leaf to the root and answers the first product reference that
// is a valid clipping object. With oVOD it also hands out a descriptor of that product's place on
// the path.
VORBaseUnknown_var VORMel3DClippingToolbox::GetSpaceObjectClippingOnPOFI(
    const PLMIOmbVirtualObjectDescriptor_var& iSPL, PLMIOmbVirtualObjectDescriptor** oVOD) {
  if (!iSPL) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORPLMOccurrenceWrapper wrapper = VORPLMOccurrenceWrapper::FromDescriptor(iSPL._raw());
  VORListValVORBaseUnknown_var instances;
  if (FAILED(wrapper.GetPathOfInstances(instances))) return nullptr;
  // Going backwards keeps the positions still to visit valid when one is removed, and makes the
  // deepest match win.
  for (int i = instances.Size(); i >= 1; --i) {
    VORBaseUnknown_var element = instances[i];
    if (!element) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    // Representation instances are taken out so that the list handed to the second wrapper is a
    // path of product instances.
    if (VORIPLMNavRepInstance_var(element)) {
      instances.RemovePosition(i);
      continue;
    }
    VORIPLMNavInstance_var instance(element);
    VORBaseUnknown_var reference;
    if (instance) instance->GetReference(reference);
    if (!instance || !VORIPLMNavReference_var(reference)) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    VORIMel3DSpaceClipping_var spaceClipping(reference);
    if (!spaceClipping || !CheckSpaceObjectValidity(spaceClipping)) {
      instances.RemovePosition(i);
      continue;
    }
    if (oVOD) {
      VORBaseUnknown_var rootOccurrence;
      wrapper.GetRootOccurrence(rootOccurrence);
      // The instances passed over below the match have left the list by now, so this wrapper ends
      // at the matching one: from A, B, C and a representation, a match on B leaves A and B.
      VORPLMOccurrenceWrapper down(rootOccurrence._raw(), instances);
      VORBaseUnknown_var descriptor;
      if (SUCCEEDED(down.GetVODescriptor(descriptor, 0)) && descriptor) {
        PLMIOmbVirtualObjectDescriptor_var typed(descriptor);
        // The caller owns the reference handed out here.
        if (typed) {
          typed->AddRef();
          *oVOD = typed._raw();
        }
      } else {
        VOR_ASSERT_BOOL();
      }
    }
    // The reference is answered even when no descriptor could be made; *oVOD then keeps what the
    // caller put there, so it has to be null before the call.
    return reference;
  }
  return nullptr;
}

// Replaces a descriptor by that of the product on its path which carries the clipping. Without
// such a product the descriptor given is answered unchanged.
PLMIOmbVirtualObjectDescriptor_var VORMel3DClippingToolbox::GetUserVODFromSPL(
    const PLMIOmbVirtualObjectDescriptor_var& iSPL) {
  PLMIOmbVirtualObjectDescriptor* found = nullptr;
  GetSpaceObjectClippingOnPOFI(iSPL, &found);
  if (!found) return iSPL;
  // The handle takes its own reference first; the one handed out by the search is then given back.
  PLMIOmbVirtualObjectDescriptor_var answer(found);
  found->Release();
  return answer;
}

// Tries the product that carries the clipping first, then the representation occurrence in the
// path itself. Each route starts from a new descriptor, so nothing half filled by the first one
// reaches the second.
PLMIOmbVirtualObjectDescriptor_var VORMel3DClippingToolbox::BuildSPLFromPathElement(
    const VORIMel3DClipping_var& iClipping, const VORPathElement& iPath) {
  PLMIOmbVirtualObjectDescriptor_var answer = _BuildSPLFromSessionRepInstances(iClipping, iPath);
  if (!answer) answer = _BuildSPLFromRepOccurrencePath(iClipping, iPath);
  return answer;
}

// Gives the bare descriptor both routes start from: it names the place of the product but has no
// representation yet, since the routes add that themselves.
PLMIOmbVirtualObjectDescriptor_var VORMel3DClippingToolbox::_DescriptorOfPath(const VORPathElement& iPath) {
  if (!VORIPLMNavOccurrence_var(iPath[0])) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORPLMOccurrenceWrapper wrapper(iPath);
  if (!wrapper.IsValid()) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORBaseUnknown_var made;
  wrapper.GetVODescriptor(made, 1);
  PLMIOmbVirtualObjectDescriptor_var descriptor(made);
  if (!descriptor) return nullptr;
  bool rooted = false, resolved = false, withRep = false, broken = false, empty = false;
  descriptor->GetDescriptorState(rooted, resolved, withRep, broken, empty);
  // Being either rooted or resolved is enough, while any of the other three states refuses the
  // descriptor.
  if (!(rooted || resolved) || withRep || broken || empty) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  return descriptor;
}

// Goes from the product to its clipping object, from there to the feature, to the feature's
// representation and to the one instance of that representation. The descriptor is completed along
// the way with the feature as leaf and the instance as component.
PLMIOmbVirtualObjectDescriptor_var VORMel3DClippingToolbox::_BuildSPLFromSessionRepInstances(
    const VORIMel3DClipping_var& iClipping, const VORPathElement& iPath) {
  PLMIOmbVirtualObjectDescriptor_var descriptor = _DescriptorOfPath(iPath);
  if (!descriptor) return nullptr;
  VORIMel3DSpaceClipping_var spaceClipping(GetSpaceObjectClippingOnPOFI(descriptor));
  if (!spaceClipping) return nullptr;
  VORIMel3DSpaceClippingAddOn_var addOn(spaceClipping);
  if (!addOn) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var feature;
  addOn->GetClippingFeature(feature);
  if (!feature) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  descriptor->SetLeafObject(feature->GetImpl());

  VORBaseUnknown_var representation;
  VORMelPLMComponentsToolbox::GetPLMRepresentation(feature, representation);
  VORIPLMNavRepReference_var repReference(representation);
  if (!repReference || !VORIPLMComponent_var(representation)) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORListPtrVORIPLMNavEntity repInstances;
  // A representation found in the session is asked for its instances through the session; any
  // other lists them through its own reference.
  HRESULT listed = VORMelPLMComponentsToolbox::FindPLMComponentInSession(representation)
                       ? VORMelPLMComponentsToolbox::GetSessionRepInstances(representation, repInstances)
                       : repReference->ListRepInstances(repInstances);
  // A shape used twice cannot tell which use was picked.
  if (FAILED(listed) || repInstances.Size() != 1) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  VORBaseUnknown_var repInstance = repInstances[1];
  if (!VORIPLMNavRepInstance_var(repInstance) || !VORIPLMComponent_var(repInstance)) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  descriptor->SetRepComponent(repInstance);

  bool rooted = false, resolved = false, withRep = false, broken = false, empty = false;
  descriptor->GetDescriptorState(rooted, resolved, withRep, broken, empty);
  // The codes of SetLeafObject and SetRepComponent are not read above; the descriptor's state is
  // what shows whether it is now resolved and has its representation.
  if (!resolved || !withRep) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  if (!CheckSpaceObjectValidity(spaceClipping)) return nullptr;
  return _OfferToClipping(iClipping, descriptor);
}

// Here the picked path itself holds the clipping object and the representation occurrence, so the
// instance is read from that occurrence. The limit of one instance in the other route does not
// apply, as the path says which use was picked.
PLMIOmbVirtualObjectDescriptor_var VORMel3DClippingToolbox::_BuildSPLFromRepOccurrencePath(
    const VORIMel3DClipping_var& iClipping, const VORPathElement& iPath) {
  PLMIOmbVirtualObjectDescriptor_var descriptor = _DescriptorOfPath(iPath);
  if (!descriptor) return nullptr;
  VORBaseUnknown_var picked;
  if (!iPath.FindElement(VORIMel3DSpaceClipping::ClassId(), picked)) return nullptr;
  VORIMel3DSpaceClipping_var spaceClipping(picked);
  if (!spaceClipping || !CheckSpaceObjectValidity(spaceClipping)) return nullptr;
  VORISpecObject_var feature(picked);
  if (!feature) return nullptr;

  VORPLMOccurrenceWrapper wrapper(iPath);
  // The instance can be read from a representation occurrence alone, so a path to anything else
  // ends this route without an assert.
  if (!wrapper.IsRepOccurrence()) return nullptr;
  VORBaseUnknown_var occurrenceObject;
  wrapper.GetPLMNavRepOccurrenceObject(occurrenceObject);
  VORIPLMNavRepOccurrence_var repOccurrence(occurrenceObject);
  if (!repOccurrence) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  VORBaseUnknown_var repInstance;
  repOccurrence->GetRepInstance(repInstance);
  if (!VORIPLMNavRepInstance_var(repInstance) || !VORIPLMComponent_var(repInstance)) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  if (FAILED(descriptor->SetRepComponent(repInstance))) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  descriptor->SetLeafObject(feature->GetImpl());
  return _OfferToClipping(iClipping, descriptor);
}

// The last step of both routes. Without a clipping there is nobody to ask, and the descriptor is
// answered as it is.
PLMIOmbVirtualObjectDescriptor_var VORMel3DClippingToolbox::_OfferToClipping(
    const VORIMel3DClipping_var& iClipping, const PLMIOmbVirtualObjectDescriptor_var& iSPL) {
  if (!iClipping) return iSPL;
  // The comparison is with S_OK itself, so S_FALSE counts as a refusal although it is a success
  // code.
  if (iClipping->CheckSpaceObjectLinkBeforeStore(VORBaseUnknown_var(iSPL._raw())) == S_OK) return iSPL;
  // A refused link could only be offered again without the first component of an empty vector path that still
  // names a representation; there is nothing to take away then, so a refusal is final.
  return nullptr;
}
