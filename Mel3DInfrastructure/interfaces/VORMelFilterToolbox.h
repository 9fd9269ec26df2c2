// Static services of the visualization filters shared by the filter model, the clipping toolbox and host
// modules: assembly links and scene paths, filter copy and clean-up, and filtered scene paths turned into
// display overrides of a scene-graph annotation.
#pragma once
#include "PLMIOmbVirtualObjectDescriptor.h"
#include "VOR4x4Matrix.h"
#include "VORIPlxFilterStrategy.h"
#include "VORIPlxVisuFilterAccess.h"
#include "VORVar.h"

class VORPathElement;
class VORVisAnnotation;

class VOR_EXPORT VORMelFilterToolbox {
 public:
  VORMelFilterToolbox() = delete;

  // A new assembly link that stands for the occurrence, which must lie under the root product reference.
  static VORBaseUnknown_var CreateASMLinkFromOccurrence(VORBaseUnknown* iRoot, VORBaseUnknown* iOccurrence);
  // A new assembly link that stands for the object the path picks under the strategy's valid product (or
  // under a supplemental-geometry or support-plane reference); null when the path designates none.
  static VORBaseUnknown_var CreateASMLinkFromPath(const VORIPlxFilterStrategy_var& iStrategy, VORPathElement* iPath);
  // The scene path of the object the link designates, through the strategy's mapping when it gives one; a new
  // path owned by the caller, or null when the strategy refuses the link.
  static VORPathElement* CreatePathFromASMLink(const VORIPlxFilterStrategy_var& iStrategy, VORBaseUnknown* iLink);
  // S_OK when the path reaches an object below the strategy's valid product, S_FALSE when not or without
  // valid product, E_UNEXPECTED on bad input.
  static HRESULT IsPathValidForASMLinkFiltering(const VORIPlxFilterStrategy_var& iStrategy, VORPathElement* iPath);
  // The strategy's mapping of the path, or null (no strategy asserts).
  static VORPathElement* CreatePathFromPathOfRefInst(const VORIPlxFilterStrategy_var& iStrategy,
                                                     VORPathElement* iPath);
  // The root product of the link's descriptor; null when the link has none.
  static VORBaseUnknown_var GetASMLinkRootProduct(const VORBaseUnknown_var& iLink);
  // 1 when both links are one object or designate the same target; a link without a target equals only itself.
  static unsigned char IsASMLinkEqual(VORBaseUnknown* iFirst, VORBaseUnknown* iSecond);
  // 1 for a PLM component, a product occurrence or a representation occurrence.
  static unsigned char IsPLMComponent(const VORBaseUnknown_var& iObject);
  // 1 when the leaf of the path is filterable in the strategy's contexts.
  static unsigned char IsFilterable(const VORIPlxFilterStrategy_var& iStrategy, VORPathElement* iPath);
  // 1 when the path starts at a product reference or at a root occurrence.
  static unsigned char CheckValidPath(VORPathElement* iPath);
  // A copy of a valid path cut down to its leaf under the nearest representation instance, owned by the caller.
  static VORPathElement* ExtractValidFilterablePath(VORPathElement* iPath);
  // A new empty virtual object descriptor that nothing else references, or null.
  static PLMIOmbVirtualObjectDescriptor_var CreateEmptyVOD();
  // Copies flags 0 to 2 and the matrix of every filterable object of the source onto the target.
  static HRESULT DuplicateFilterInfo(const VORIPlxVisuFilterAccess_var& iSource,
                                     const VORIPlxVisuFilterAccess_var& iTarget);
  // A new filter of the same mode and owner as the given one, with its flags 0 to 2 and matrices copied, handed
  // out in the interface asked for (a reference for the caller).
  static HRESULT CreateFilterFrom(VORBaseUnknown* iFilter, const IID& iInterfaceId, void** oFilter);
  // Removes the filter's invalid objects.
  static HRESULT CleanFilter(VORBaseUnknown* iFilter);

  // Adds a copy of the path to the annotation with a display value built from the arguments: iShow and iPick
  // set or clear bits 0x1 and 0x2; iLowlight takes the colour of the "Lowlight" setting; iUncut keeps the path
  // out of cuts; iStyle 3 with iShow set uses style 3 of the annotation manager instead of everything else;
  // iOverride forces colour and alpha; a negative colour component or alpha means not given; the inheritance
  // modes 1, 2 and 3 map to the scene graph's 0, 1 and 2. S_OK once added, E_FAIL when the path cannot be
  // copied, E_UNEXPECTED when the lowlight colour cannot be read.
  static HRESULT AddPathToVisFilterWithUncut(VORVisAnnotation& ioAnnotation, const VORPathElement& iPath, int iShow,
                                             int iPick, int iLowlight, int iUncut, unsigned int iStyle,
                                             int iOverride, int iRed, int iGreen, int iBlue,
                                             int iColorInheritance, int iAlpha, int iAlphaInheritance,
                                             VOR4x4Matrix iMatrix);
  // The same, never uncut.
  static HRESULT AddPathToVisFilter(VORVisAnnotation& ioAnnotation, const VORPathElement& iPath, int iShow,
                                    int iPick, int iLowlight, unsigned int iStyle, int iOverride, int iRed,
                                    int iGreen, int iBlue, int iColorInheritance, int iAlpha,
                                    int iAlphaInheritance, VOR4x4Matrix iMatrix);
};
