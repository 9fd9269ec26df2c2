/*
 * Turns the clipping settings of a view into what the scene graph takes: arrays of clip planes and
 * a scissor filter for the clip profile. For the planes, the settings are read first, planes made
 * redundant by others are switched off, and each one left is built from the plane of the position
 * object, transformed, checked for single precision and written into the caller's arrays. The
 * filter is built apart from this, from the profile mode and the view plane.
 */
#include "VORPlxClippingToolbox.h"

#include <cmath>
#include <memory>
#include <vector>

#include "VORGraphicAttributeSet.h"
#include "VORIMelPosition3D.h"
#include "VORIPlxClipping.h"
#include "VORMelGeometryToolbox.h"
#include "VORSysLog.h"
#include "VORVisCircularScissorFilter.h"
#include "VORVisPolygonalScissorFilter.h"

namespace {
// The scene graph takes single precision: an origin beyond its range would arrive there infinite.
bool FitsInFloat(const VORMathPlane& iPlane) {
  return VORMathPointf(iPlane.GetOrigin()).IsFinite() && VORMathVectorf(iPlane.GetNormal()).IsFinite();
}

// The attributes every clip profile scissor is drawn with.
VORGraphicAttributeSet ScissorAttributes() { return VORGraphicAttributeSet(0xFD040400u, 0x000000FFu); }

VORMathPointf ToFloat(const VORMathPoint& iPoint) { return VORMathPointf(iPoint); }
VORMathDirectionf ToFloat(const VORMathVector& iVector) { return VORMathDirectionf(iVector); }
}  // namespace

// The base plane is taken by value, so a caller may pass the same object as input and as oPlane.
// oPlane is written only on success.
HRESULT VORPlxClippingToolbox::GetPlane(VORMathPlane iBasePlane, int iPlaneId, double iOffset, VORMathPlane& oPlane) {
  // A plane that could not be made (parallel directions) still holds directions, but not the ones asked for.
  if (!iBasePlane.IsValid()) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  const VORMathPoint& origin = iBasePlane.GetOrigin();
  const VORMathVector& u = iBasePlane.GetFirstDirection();
  const VORMathVector& v = iBasePlane.GetSecondDirection();
  const VORMathVector n = u ^ v;
  VORMathVector direction;
  // The sign turns the normal alone; the offset is measured along the unsigned direction in both
  // cases. With origin (0, 0, 0), u = (1, 0, 0) and offset 5, the minus U plane goes through (5,
  // 0, 0) with normal (-1, 0, 0).
  double sign = 1.0;
  switch (iPlaneId) {
    case VORPlxClipPlanePlusU: direction = u; break;
    case VORPlxClipPlaneMinusU: direction = u, sign = -1.0; break;
    case VORPlxClipPlanePlusV: direction = v; break;
    case VORPlxClipPlaneMinusV: direction = v, sign = -1.0; break;
    case VORPlxClipPlanePlusN: direction = n; break;
    case VORPlxClipPlaneCutting:
      // The cutting plane goes through the origin; a NaN offset is refused here too.
      if (!(iOffset == 0.0)) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      direction = n, sign = -1.0;
      break;
    case VORPlxClipPlaneMinusN: direction = n, sign = -1.0; break;
    default:
      VOR_ASSERT_MESSAGE("Unknown plane id");
      return E_FAIL;
  }
  // A plane with a coordinate that is not a number would reach the scene graph as such.
  if (!std::isfinite(iOffset) || !origin.IsFinite() || !direction.IsFinite()) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  // Finite inputs can still overflow in this sum: an origin coordinate of 1e308 moved by another
  // 1e308 exceeds the range of a double, so the result is tested once more.
  VORMathPlane result(origin + iOffset * direction, sign * direction);
  if (!result.IsFinite()) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  oPlane = result;
  return S_OK;
}

HRESULT VORPlxClippingToolbox::GetClipPlane(const VORBaseUnknown_var& iPositionObject, int iPlaneId, double iOffset,
                                            VORMathPlane& oPlane) {
  VORIMelPosition3D_var position(iPositionObject);
  if (!position) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORMathPlane* given = nullptr;
  // The return code is not looked at: the pointer starts null, and whether a plane came back
  // decides.
  position->GetPositionPlane(given);
  if (!given) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // The plane handed out belongs to the caller and is freed here whatever GetPlane returns;
  // GetPlane works on a copy.
  std::unique_ptr<VORMathPlane> owned(given);
  return GetPlane(*owned, iPlaneId, iOffset, oPlane);
}

// Writes one entry of four parallel arrays, three floats and one flag per plane: index 2 fills
// floats 6 to 8 and flag 2. The size of the arrays is not known here, so the caller has to provide
// room for the index.
void VORPlxClippingToolbox::SetClipPlaneArrayValue(int iIndex, const VORMathPlane& iPlane, int iFirstFlag,
                                                   int iSecondFlag, float* oOrigins, float* oNormals,
                                                   int* oFirstFlags, int* oSecondFlags) {
  if (!oOrigins || !oNormals || !oFirstFlags || !oSecondFlags || iIndex < 0) {
    VOR_ASSERT_NULL_POINTER();
    return;
  }
  const VORMathPoint& origin = iPlane.GetOrigin();
  const VORMathVector normal = iPlane.GetNormal();
  const std::size_t at = 3 * static_cast<std::size_t>(iIndex);
  oOrigins[at] = static_cast<float>(origin.x);
  oOrigins[at + 1] = static_cast<float>(origin.y);
  oOrigins[at + 2] = static_cast<float>(origin.z);
  oNormals[at] = static_cast<float>(normal.x);
  oNormals[at + 1] = static_cast<float>(normal.y);
  oNormals[at + 2] = static_cast<float>(normal.z);
  oFirstFlags[iIndex] = iFirstFlag;
  oSecondFlags[iIndex] = iSecondFlag;
}

// The arrays need room for three planes, so nine floats in each coordinate array and three entries
// in each flag array: a front offset of exactly 0 with a back offset of 0 or more leaves back,
// front and section all on. oCount is written only on success; after a failure the arrays may
// already hold the planes finished before it.
HRESULT VORPlxClippingToolbox::GetClipPlaneSynthesis(const VORBaseUnknown_var& iPositionObject,
                                                     const VORBaseUnknown_var& iClippingObject,
                                                     const VORMathTransformation* iTransformation, bool iWithSection,
                                                     float* oOrigins, float* oNormals, int* oFirstFlags,
                                                     int* oSecondFlags, int& oCount, bool& oSectionAdded) {
  // Checked before anything is written: the planes go straight into these arrays.
  if (!oOrigins || !oNormals || !oFirstFlags || !oSecondFlags) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  oSectionAdded = false;
  VORIPlxClipping_var clipping(iClippingObject);
  if (!clipping) return E_FAIL;

  bool front = false, back = false, frontFlag = false, allFlag = false;
  double f = 0.0, b = 0.0;
  if (FAILED(clipping->GetFrontClippingActivation(front)) || FAILED(clipping->GetBackClippingActivation(back)) ||
      (front && FAILED(clipping->GetFrontClippingOffset(f))) || (back && FAILED(clipping->GetBackClippingOffset(b))) ||
      FAILED(clipping->GetFrontPlanesFlag(frontFlag)) || FAILED(clipping->GetAllPlanesFlag(allFlag))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  const int firstFlag = frontFlag ? 1 : 0, secondFlag = allFlag ? 1 : 0;
  bool section = iWithSection;

  // Front against section: of two planes facing the same way, the one nearer the back cuts more and stays.
  if (front && section) {
    // Both planes have the normal -n, the front one at f along n and the section at 0. With f =
    // -10 the front plane lies further back and replaces the section; with f = 10 the section
    // replaces it. At f = 0 neither is dropped.
    if (f > 0.0)
      front = false;
    else if (f < 0.0)
      section = false;
  }
  // Front against back: a front plane behind the back plane is dropped.
  if (front && f < 0.0 && back && -b > f) front = false;
  // Back against front and section: a back plane in front of the view plane (b < 0) is dropped when the front
  // plane lies behind it or a section plane is asked for. A back plane behind the view plane (b >= 0) keeps
  // the slab between itself and the section plane, so the section alone does not drop it.
  if (back && b < 0.0) {
    // A front plane still on at this point is not at a negative f, since the rule above has
    // dropped such a one. The back plane lies at -b: with b = -5 and f = 2 it is at 5, in front of
    // the front plane at 2, and goes; with f = 8 both stay and bound the slab from 5 to 8.
    if (front && -f > b) back = false;
    if (section) back = false;
  }

  struct Wanted {
    bool on;
    int id;
    double offset;
    int firstFlag;
  };
  // The offset of the back plane is counted towards the back, hence -b: b = 20 puts it 20 behind
  // the origin, facing forward. The front and section planes carry the front flag, the back plane
  // has 0 there. The order here is the order in the arrays.
  const Wanted wanted[3] = {{back, VORPlxClipPlanePlusN, -b, 0},
                            {front, VORPlxClipPlaneMinusN, f, firstFlag},
                            {section, VORPlxClipPlaneCutting, 0.0, firstFlag}};
  int count = 0;
  for (const Wanted& plane : wanted) {
    if (!plane.on) continue;
    VORMathPlane result;
    if (FAILED(GetClipPlane(iPositionObject, plane.id, plane.offset, result))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    // The transformation can carry a finite plane out of range, so the tests come after it: 1e39
    // is finite as a double but infinite as a float.
    if (iTransformation) result = *iTransformation * result;
    if (!result.IsFinite() || !FitsInFloat(result)) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    SetClipPlaneArrayValue(count, result, plane.firstFlag, secondFlag, oOrigins, oNormals, oFirstFlags,
                           oSecondFlags);
    ++count;
    if (plane.id == VORPlxClipPlaneCutting) oSectionAdded = true;
  }
  oCount = count;
  return S_OK;
}

HRESULT VORPlxClippingToolbox::GetClipPlaneSynthesis(const VORBaseUnknown_var& iPositionObject,
                                                     const VORBaseUnknown_var& iClippingObject,
                                                     const VORMathTransformation* iTransformation, bool iWithSection,
                                                     float* oOrigins, float* oNormals, int* oFirstFlags,
                                                     int* oSecondFlags, int& oCount) {
  bool sectionAdded = false;
  return GetClipPlaneSynthesis(iPositionObject, iClippingObject, iTransformation, iWithSection, oOrigins, oNormals,
                               oFirstFlags, oSecondFlags, oCount, sectionAdded);
}

// Null is returned without an assertion when the view has no clipping interface or its mode calls
// for no scissor, which includes a rectangle when iRectangleAsPolygon is false. Null after an
// assertion means a failure.
VORVisFilter* VORPlxClippingToolbox::CreateClippingVisFilter(const VORBaseUnknown_var& iView,
                                                             const VORMathPlane& iViewPlane,
                                                             bool iRectangleAsPolygon) {
  VORIPlxClipping_var clipping(iView);
  if (!clipping) return nullptr;
  VORIPlxClipping::ClippingProfileMode mode = VORIPlxClipping::None;
  if (FAILED(clipping->GetClipProfileMode(mode))) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  const bool scissor = mode == VORIPlxClipping::Circle || mode == VORIPlxClipping::Polygon ||
                       (mode == VORIPlxClipping::Rectangle && iRectangleAsPolygon);
  // Only the scissor modes use the view plane, so a plane that is not valid matters to them alone.
  if (scissor && !iViewPlane.IsValid()) {
    VOR_ASSERT_BOOL();
    return nullptr;
  }
  const VORMathPointf origin = ToFloat(iViewPlane.GetOrigin());
  const VORMathDirectionf u = ToFloat(iViewPlane.GetFirstDirection());
  const VORMathDirectionf v = ToFloat(iViewPlane.GetSecondDirection());
  const VORGraphicAttributeSet attributes = ScissorAttributes();
  VORVisFilter* filter = nullptr;
  switch (mode) {
    case VORIPlxClipping::Circle: {
      VORMathPoint2D center(0, 0);
      double radius = 1.0;
      if (FAILED(clipping->GetClipCircle(center, radius))) {
        VOR_ASSERT_BOOL();
        return nullptr;
      }
      filter = VORVisCircularScissorFilter::Create(static_cast<float>(center.x), static_cast<float>(center.y),
                                                   static_cast<float>(radius), origin, u, v, attributes);
      break;
    }
    case VORIPlxClipping::Polygon: {
      VORListValVORMathPoint2D points;
      if (FAILED(clipping->GetClipPolygon(points))) {
        VOR_ASSERT_BOOL();
        return nullptr;
      }
      std::vector<float> data;
      // Flattened to x, y, x, y for the filter; the point list counts from 1.
      data.reserve(2 * static_cast<std::size_t>(points.Size()));
      for (int i = 1; i <= points.Size(); ++i)
        data.push_back(static_cast<float>(points[i].x)), data.push_back(static_cast<float>(points[i].y));
      filter = VORVisPolygonalScissorFilter::Create(points.Size(), data.data(), origin, u, v, attributes);
      break;
    }
    case VORIPlxClipping::Rectangle: {
      if (!iRectangleAsPolygon) return nullptr;
      double left = 0, right = 0, bottom = 0, top = 0;
      if (FAILED(clipping->GetClipRectangle(left, right, bottom, top))) {
        VOR_ASSERT_BOOL();
        return nullptr;
      }
      // The corners go round the outline, so that consecutive ones share a side: left 0, right 4,
      // bottom 0, top 3 gives (0, 0), (0, 3), (4, 3), (4, 0).
      const float corners[8] = {static_cast<float>(left),  static_cast<float>(bottom), static_cast<float>(left),
                                static_cast<float>(top),   static_cast<float>(right),  static_cast<float>(top),
                                static_cast<float>(right), static_cast<float>(bottom)};
      filter = VORVisPolygonalScissorFilter::Create(4, corners, origin, u, v, attributes);
      break;
    }
    default: return nullptr;
  }
  if (!filter) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  filter->SetBoundariesVisible(0);
  return filter;
}

int VORPlxClippingToolbox::TestPolygonEdgesIntersection(const VORMathLine2D& iEdge1, const VORMathLine2D& iEdge2,
                                                        double iTolerance) {
  return VORMelGeometryToolbox::TestPolygonEdgesIntersection(iEdge1, iEdge2, iTolerance);
}

int VORPlxClippingToolbox::TestSimplePolygon(const VORListValVORMathPoint2D& iPoints, double iTolerance) {
  return VORMelGeometryToolbox::TestSimplePolygon(iPoints, iTolerance);
}
