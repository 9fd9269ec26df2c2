// Geometric services of the grid classes: plane compatibility, the plane of a working support (in the document
// or through a virtual object descriptor), the set that holds a working support, and an owner view's 2D box.
#pragma once
#include "VORMath2D.h"
#include "VORMathPlane.h"
#include "VORVar.h"

class VOR_EXPORT VORMelBansenToolbox {
 public:
  // True when the normals are parallel and Q's first direction lies along one of P's two directions.
  static bool CheckPlanesCompatibility(const VORMathPlane& iP, const VORMathPlane& iQ);
  // The automatic 2D box of the owner view; S_FALSE (outputs untouched) when the view has no box.
  static HRESULT GetBansenOwner2DBoxAuto(const VORBaseUnknown_var& iOwner, VORMathPoint2D& oMin,
                                         VORMathPoint2D& oMax);
  // S_FALSE (plane untouched) when the WOS has no grid of a known kind.
  static HRESULT GetWosPlane(const VORBaseUnknown_var& iWOS, VORMathPlane& oPlane);
  // The plane of the designated WOS, placed by the positions of the descriptor's instances.
  static HRESULT GetWosPlaneFromVOD(const VORBaseUnknown_var& iWOS, VORMathPlane& oPlane);
  static HRESULT GetWosSet(const VORBaseUnknown_var& iWOS, VORBaseUnknown_var& oSet);
};
