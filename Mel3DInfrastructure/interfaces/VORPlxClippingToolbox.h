// Static clipping services of layout views: clip planes derived from a plane or an object's 3D position, the
// synthesis of a view's depth planes into the arrays a scene graph takes, scissor filters of clip profiles, and
// the polygon tests of the profiles.
#pragma once
#include "VORListValVORMathPoint2D.h"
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

  static int TestPolygonEdgesIntersection(const VORMathLine2D& iEdge1, const VORMathLine2D& iEdge2,
                                          double iTolerance);
  // Non-zero when the closed polygon through the points is simple within the tolerance.
  static int TestSimplePolygon(const VORListValVORMathPoint2D& iPoints, double iTolerance);
};
