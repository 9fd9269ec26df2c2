// Static clipping services of layout views: clip planes derived from a plane or an object's 3D position, the
// synthesis of a view's depth planes into the arrays a scene graph takes, scissor filters of clip profiles, and
// the polygon tests of the profiles.
#pragma once
#include <utility>
#include <vector>

#include "VORIContainer.h"
#include "VORIPLMComponent.h"
#include "VORISpecObject.h"
#include "VORListValVORMathPoint2D.h"
#include "VORLists.h"
#include "VORMathPlane.h"
#include "VORMathTransformation.h"
#include "VORVar.h"

class VORVisFilter;

// A plane derived from a base plane (origin O, directions U and V, normal N = U x V): it passes through
// O + offset * D and faces s * D.
enum VORPlxClipPlaneId : int {
  VORPlxClipPlanePlusU = 0,   // D = U, faces +U
  VORPlxClipPlaneMinusU = 1,  // D = U, faces -U
  VORPlxClipPlanePlusV = 2,   // D = V, faces +V
  VORPlxClipPlaneMinusV = 3,  // D = V, faces -V
  VORPlxClipPlanePlusN = 4,   // D = N, faces +N: the back clipping plane
  VORPlxClipPlaneCutting = 5, // D = N, faces -N, offset 0 only: the section plane through the origin
  VORPlxClipPlaneMinusN = 6   // D = N, faces -N: the front clipping plane
};

class VOR_EXPORT VORPlxClippingToolbox {
 public:
  // S_OK; E_UNEXPECTED for a cutting plane off the origin or data that are not finite; E_FAIL for an unknown id.
  // The output is left as it was on failure.
  static HRESULT GetPlane(VORMathPlane iBasePlane, int iPlaneId, double iOffset, VORMathPlane& oPlane);
  // The same on the position plane of an object answering VORIMelPosition3D.
  static HRESULT GetClipPlane(const VORBaseUnknown_var& iPositionObject, int iPlaneId, double iOffset,
                              VORMathPlane& oPlane);

  // Writes the view's back, front and (on request) section planes, in this order, into the caller's arrays:
  // room for 9 floats in oOrigins and oNormals and 3 integers in each flag array. Every array must be given.
  static HRESULT GetClipPlaneSynthesis(const VORBaseUnknown_var& iPositionObject,
                                       const VORBaseUnknown_var& iClippingObject,
                                       const VORMathTransformation* iTransformation, bool iWithSection,
                                       float* oOrigins, float* oNormals, int* oFirstFlags, int* oSecondFlags,
                                       int& oCount, bool& oSectionAdded);
  static HRESULT GetClipPlaneSynthesis(const VORBaseUnknown_var& iPositionObject,
                                       const VORBaseUnknown_var& iClippingObject,
                                       const VORMathTransformation* iTransformation, bool iWithSection,
                                       float* oOrigins, float* oNormals, int* oFirstFlags, int* oSecondFlags,
                                       int& oCount);
  // Plane iIndex of the arrays: origin and normal at 3 * iIndex, the flags at iIndex.
  static void SetClipPlaneArrayValue(int iIndex, const VORMathPlane& iPlane, int iFirstFlag, int iSecondFlag,
                                     float* oOrigins, float* oNormals, int* oFirstFlags, int* oSecondFlags);

  // The scissor filter of the view's circle or polygon profile (and of its rectangle when asked), in the view
  // plane, boundaries hidden; a new filter with a reference for the caller, or null.
  static VORVisFilter* CreateClippingVisFilter(const VORBaseUnknown_var& iView, const VORMathPlane& iViewPlane,
                                               bool iRectangleAsPolygon);

  // ---- Sketches as clip and section profiles. A plane handed out through a plane pointer is new and the
  // caller's to delete.

  // The sketch plane and the outline of a clip profile: a circle (its centre and a point of it), a polyline, or
  // chained lines, appended to oPoints. The plane is handed out as soon as it is read, also when a later step fails.
  static HRESULT GetGeometriesFromSketchClippingProfile(const VORISpecObject_var& iSketch, VORMathPlane*& oPlane,
                                                        std::vector<VORMathPoint2D>& oPoints);
  // The section profile of a sketch: its plane re-framed on the first segment, every second point of the chain
  // (running towards larger u), and each profile point with the unit perpendicular of the segment leaving it.
  // The plane is handed out on S_OK only.
  static HRESULT GetGeometriesFromSketchProfile(
      const VORISpecObject_var& iSketch, VORMathPlane*& oPlane, VORListValVORMathPoint2D& oPoints,
      std::vector<std::pair<VORMathPoint, VORMathVector>>& oPointsAndDirections);
  // Mode 0: the profile's position plane; any other: the section plane of the profile's first segment.
  static HRESULT RetrivePlaneFromProfile(const VORISpecObject_var& iProfile, int iMode, VORMathPlane*& oPlane);
  static HRESULT GetLinesFromSketchProfile(const VORISpecObject_var& iSketch, VORListValVORBaseUnknown_var& oLines);
  // Descriptors of the sketch's lines (mode 1: lines 3, 5, ... of a sketch of more than two lines), or of the one
  // line given.
  static HRESULT GetVODLinesFromSketchProfile(const VORISpecObject_var& iSketch, int iMode, VORBaseUnknown_var iLine,
                                              VORListValVORBaseUnknown_var& oDescriptors);
  static HRESULT IsALine(const VORISpecObject_var& iObject, bool& oIsALine);

  // Transformations that place a profile: from the standard axis to the axis on A along B - A (or A - B), turned
  // onto the reference plane when one is given. E_FAIL when A and B coincide.
  static HRESULT GetMathTransfoFromPoints(const VORMathPlane* iSketchPlane, const VORMathPoint* iFirst,
                                          const VORMathPoint* iSecond, const VORMathPlane* iReferencePlane,
                                          bool iReverse, VORMathTransformation& oTransformation, VORMathPlane& oPlane);
  // The same on the profile's line (or the sketch's first line).
  static HRESULT GetMathTransfoFromProfile(const VORISpecObject_var& iProfile, const VORBaseUnknown_var& iReference,
                                           const VORMathPlane* iReferencePlane, bool iReverse,
                                           VORMathTransformation& oTransformation, VORMathPlane& oPlane);
  static HRESULT GetOrientationTransfoFromReference(const VORMathPlane* iPlane, const VORBaseUnknown_var& iReference,
                                                    const VORMathPlane* iReferencePlane,
                                                    VORMathTransformation& oTransformation);
  // Creates a sketch in the container when none is given, then moves an absolutely positioned sketch onto the
  // plane; S_FALSE when it is not so positioned or already there.
  static HRESULT CreateUpdateSketchFromPlane(const VORMathPlane* iPlane, const VORIContainer_var& iContainer,
                                             VORISpecObject_var& ioSketch, VORBaseUnknown_var& oDescriptor);
  // Copies the whole view clipping of the source view to the target view, in this order: circle, polygon,
  // rectangle, graphic properties, back and front offsets, profile mode, back and front activations. Only a
  // negative code fails a step; what was copied before a failure stays. The target's own rules still apply to
  // every write: an active box clipping of the target refuses the activations, and the plane-pair rule can
  // refuse the back offset when the target's old front plane is initialised and active.
  static HRESULT TransfertClippingFromViews(VORBaseUnknown* iSourceView, VORBaseUnknown* iTargetView);
  // Only checks that there is a sketch; the profile checks are VORMelProfileToolbox's.
  static HRESULT CheckSketchConsistancy(const VORISpecObject_var& iSketch, unsigned char* iUnused, int iUnusedToo);

  static int TestPolygonEdgesIntersection(const VORMathLine2D& iEdge1, const VORMathLine2D& iEdge2,
                                          double iTolerance);
  // Non-zero when the closed polygon through the points is simple within the tolerance.
  static int TestSimplePolygon(const VORListValVORMathPoint2D& iPoints, double iTolerance);

 protected:
  // The one representation instance of the object's PLM representation; E_FAIL for none or several.
  static HRESULT GetRepInstance(VORBaseUnknown_var iObject, VORBaseUnknown_var& oInstance);

 private:
  // That instance as a PLM component; E_UNEXPECTED (asserted) without one.
  static HRESULT RepComponent(VORBaseUnknown_var iObject, VORIPLMComponent_var& oComponent);
};
