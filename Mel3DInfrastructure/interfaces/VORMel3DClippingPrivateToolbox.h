// Static services that turn a view's 3D clipping into scene-graph filters on its frame-mini-box bag rep: the
// box's face planes, optionally cut by the view's cutting plane and trimmed by its section's bounds.
#pragma once
#include "VORIMel3DBoxClipping.h"
#include "VORMathTransformation.h"
#include "VORMathVector.h"

class VORDftFMB3DBagRep;
class VORVisFilter;
class VORVisClippingFilter;

class VOR_EXPORT VORMel3DClippingPrivateToolbox {
 public:
  static constexpr int kFilterMask = 124;
  // Cuts the box's faces by the cutting plane and the section's bound planes when asked, then sets the plane
  // count of the type. S_OK, or E_UNEXPECTED (arrays missing, section query failed).
  static HRESULT Get3DBoxClipping(const VORMathTransformation& iTransformation, const VORBaseUnknown_var& iView,
                                  VORIMel3DBoxClipping::VORMel3DBoxClippingType iType, VORMathPoint* ioPoints,
                                  VORMathVector* ioNormals, const int* iFirstFlags, const int* iSecondFlags,
                                  int& oCount, bool iUseCuttingPlane);
  // The box filter now on the bag rep: the one handed in (kept when nothing can be built), a new one, or null.
  static VORVisFilter* Create3DBoxClipping(VORDftFMB3DBagRep* iBagRep, const VORIMel3DBoxClipping_var& iBoxClipping,
                                           VORVisFilter* iCurrentFilter, VORVisClippingFilter* iViewFilter,
                                           const VORMathTransformation& iTransformation,
                                           const VORBaseUnknown_var& iView, bool iUseCuttingPlane, bool iUpdate);
};
