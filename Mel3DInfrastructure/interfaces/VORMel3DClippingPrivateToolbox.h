// Static services that turn a view's 3D clipping into scene-graph filters on its frame-mini-box bag rep: the
// box's face planes, optionally cut by the view's cutting plane and trimmed by its section's bounds; the meshes
// of its space objects and breakouts as clipping volumes.
#pragma once
#include "VORIDftViewPositioning.h"
#include "VORIMel3DBoxClipping.h"
#include "VORIMel3DClipping.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIPlxViewInSection.h"
#include "VORMathTransformation.h"
#include "VORMathVector.h"

class VORDftFMB3DBagRep;
class VORVisFilter;
class VORVisClippingFilter;
class VORVisClippingVolumesFilter;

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

  // Space objects. The filter handed in, or a new one (created and needs building true) that is not on the bag
  // rep yet; null for a null bag rep or clipping.
  static VORVisClippingVolumesFilter* CreateVisClippingVolumeFilter(VORDftFMB3DBagRep* iBagRep,
                                                                    const VORIMel3DClipping_var& iClipping,
                                                                    VORVisFilter* iFilter, bool& oCreated,
                                                                    bool& oNeedsBuilding);
  // Every volume result of every space object has its mesh.
  static bool IsVolumeResultUpToDate(const VORIMel3DClipping_var& iClipping);
  // Computes every volume result, creating a first one where a space object has none.
  static HRESULT BuildVolumeResult(const VORIDftViewPositioning_var& iPositioning,
                                   const VORIMel3DClipping_var& iClipping);
  // The first space object's first volume result replaces what the filter held.
  static HRESULT CopyResultFromModelToVisuFilter(const VORIMel3DClipping_var& iClipping,
                                                 VORVisClippingVolumesFilter& ioFilter);

  // Breakouts.
  static bool IsBreakoutVolumeResultUpToDate(const VORIMelBreakoutClippingManager_var& iManager);
  // Computes every breakout's prism, as deep as the content seen across its profile plane.
  static HRESULT BuildBreakoutVolumeResult(const VORIDftViewPositioning_var& iPositioning,
                                           const VORIMelBreakoutClippingManager_var& iManager,
                                           VORDftFMB3DBagRep* iBagRep, const VORMathTransformation& iTransformation);
  // Appends one volume per active breakout with a mesh.
  static HRESULT CopyBreakoutResultFromModelToVisuFilter(const VORIMelBreakoutClippingManager_var& iManager,
                                                         VORVisClippingVolumesFilter& ioFilter);
  // The breakout filter now on the bag rep: a new one replacing the one handed in, the one handed in when
  // nothing could be read, or null when no breakout cuts the view (the old one is then removed and released).
  static VORVisFilter* CreateBreakoutClipping(VORDftFMB3DBagRep* iBagRep, VORVisFilter* iFilter,
                                              const VORIPlxViewInSection_var& iViewInSection,
                                              const VORIMelBreakoutClippingManager_var& iManager,
                                              const VORMathTransformation& iTransformation,
                                              const VORIDftViewPositioning_var& iPositioning);
};
