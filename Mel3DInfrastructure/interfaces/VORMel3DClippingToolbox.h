// Static checks and services of 3D clipping: whether a box or a breakout may be activated, whether four points
// make a usable box, a plane and a profile a usable breakout, a space object or a body a usable volume, and
// the forced redisplay of a 3D clipping.
#pragma once
#include "VORIMel3DBoxClipping.h"
#include "VORIMel3DClipping.h"
#include "VORIMel3DSpaceClipping.h"
#include "VORIMelBreakoutClippingManager.h"
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VORListPtrVORMathPoint2D.h"
#include "VORMathPlane.h"
#include "VORMathPoint.h"

class VORBody;
class VORIPolyMesh;
class VORPathElement;

class VOR_EXPORT VORMel3DClippingToolbox {
 public:
  // S_OK when the box may be activated, E_FAIL while the host's view clipping forbids it (rectangle profile,
  // back or front clipping active), E_UNEXPECTED on failure.
  static HRESULT CheckBoxActivation(const VORIMel3DBoxClipping_var& iBoxClipping);
  // The box origin and its three adjacent corners make a right-handed box, not flat for the host's length
  // tolerance, with a face parallel to the host's cutting plane when the host has one.
  static bool CheckBoxObjectValidity(const VORIMel3DBoxClipping_var& iBoxClipping, const VORMathPoint& iP0,
                                     const VORMathPoint& iP1, const VORMathPoint& iP2, const VORMathPoint& iP3);
  // S_OK when a breakout may be activated, E_FAIL while the 3D clipping is active, E_UNEXPECTED on failure.
  static HRESULT CheckBreakoutActivation(const VORIMelBreakoutClippingManager_var& iManager);
  // The plane and the closed profile (closed implicitly) can make a breakout: the profile turns round once.
  static bool CheckBreakoutValidity(const VORIMel3DClipping_var& iClipping, const VORMathPlane& iPlane,
                                    const VORListPtrVORMathPoint2D& iPoints);
  // The space clipping object gives a body that can give a closed visualization mesh.
  static bool CheckSpaceObjectValidity(const VORIMel3DSpaceClipping_var& iSpaceClipping);
  // One domain, either a volume or a closed shell.
  static bool CheckBodyValidityForVisuMesh(const VORBody* iBody);
  // A new mesh (the caller's reference) of the body behind the link, tessellated with the sag and placed in the
  // link's context; null when there is none.
  static VORIPolyMesh* BuildVisuMeshFromSPL(const PLMIOmbVirtualObjectDescriptor_var& iSPL, double iSag);
  // Switches the activation off and on again so that the observers rebuild the display; S_OK, or
  // E_UNEXPECTED for an empty handle.
  static HRESULT RefreshVisu(const VORIMel3DClipping_var& iClipping);

  // Space-object links: the descriptor of a 3D object used as a clipping volume.
  // A new path (the caller's) from the root occurrence of iRootPath down to the linked object; null on failure.
  static VORPathElement* BuildPathElementFromSPL(const VORPathElement& iRootPath,
                                                 const PLMIOmbVirtualObjectDescriptor_var& iSPL);
  // The space clipping object behind the link: the object it designates, else the deepest reference of its path.
  static VORBaseUnknown_var GetSpaceObjectClipping(const PLMIOmbVirtualObjectDescriptor_var& iSPL);
  // The object the link designates, when it is a valid space clipping object.
  static VORBaseUnknown_var GetSpaceObjectClippingOnTarget(const PLMIOmbVirtualObjectDescriptor_var& iSPL);
  // The deepest product reference along the link's instances that is a valid space clipping object; when oVOD
  // is given and one is found, *oVOD receives a new descriptor down to its instance, which the caller releases.
  static VORBaseUnknown_var GetSpaceObjectClippingOnPOFI(const PLMIOmbVirtualObjectDescriptor_var& iSPL,
                                                         PLMIOmbVirtualObjectDescriptor** oVOD = nullptr);
  // The descriptor shown to the user: the one down to the space clipping reference when there is one, else iSPL.
  static PLMIOmbVirtualObjectDescriptor_var GetUserVODFromSPL(const PLMIOmbVirtualObjectDescriptor_var& iSPL);
  // The link for the space object picked by iPath that iClipping accepts (any, when iClipping is empty): through
  // the loaded representation instance of the deepest space reference, else through the picked representation
  // occurrence; empty when there is none.
  static PLMIOmbVirtualObjectDescriptor_var BuildSPLFromPathElement(const VORIMel3DClipping_var& iClipping,
                                                                    const VORPathElement& iPath);

 private:
  static PLMIOmbVirtualObjectDescriptor_var _BuildSPLFromSessionRepInstances(const VORIMel3DClipping_var& iClipping,
                                                                             const VORPathElement& iPath);
  static PLMIOmbVirtualObjectDescriptor_var _BuildSPLFromRepOccurrencePath(const VORIMel3DClipping_var& iClipping,
                                                                           const VORPathElement& iPath);
  static PLMIOmbVirtualObjectDescriptor_var _DescriptorOfPath(const VORPathElement& iPath);
  static PLMIOmbVirtualObjectDescriptor_var _OfferToClipping(const VORIMel3DClipping_var& iClipping,
                                                             const PLMIOmbVirtualObjectDescriptor_var& iSPL);
};
