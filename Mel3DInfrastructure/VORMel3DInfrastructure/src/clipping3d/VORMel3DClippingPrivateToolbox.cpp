/*
 * Builds the filters that cut a view by a box, by linked 3D objects or by breakouts. A box becomes
 * up to six planes, which the cutting plane and the section's bounds may tighten, handed over in
 * single precision. Volumes take two stages: missing meshes are computed into the model's results,
 * then copied into a volumes filter. CreateBreakoutClipping runs both stages itself; for space
 * objects, creating the filter, building and copying are separate calls. Create3DBoxClipping and
 * CreateBreakoutClipping return the filter that the caller holds from then on.
 */
#include "VORMel3DClippingPrivateToolbox.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "VOR2DBoundingBox.h"
#include "VORDftFMB3DBagRep.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORIMelBreakoutDescription.h"
#include "VORIMelBreakoutDescriptionAccess.h"
#include "VORIPlxSectionSubViewBounds.h"
#include "VORIPlxViewInSection.h"
#include "VORMathLine.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORPlxClippingToolbox.h"
#include "VORSysLog.h"
#include "VORVisClippingFilter.h"
#include "VORVisClippingVolumesFilter.h"

namespace {
constexpr int kFaces = 6;

// unit(v), or no direction at all: the caller has refused degenerate boxes before.
VORMathVector Unit(VORMathVector iVector) {
  iVector.Normalize();
  return iVector;
}

bool IsFinite(const VORMathPoint& iPoint) {
  return std::isfinite(iPoint.x) && std::isfinite(iPoint.y) && std::isfinite(iPoint.z);
}

// The six face planes of the box P0 P1 P2 P3, their normals into the box; false for a box with a zero edge or
// coordinates that are not finite.
bool BoxFaces(const VORMathPoint& iP0, const VORMathPoint& iP1, const VORMathPoint& iP2, const VORMathPoint& iP3,
              VORMathPoint oPoints[kFaces], VORMathVector oNormals[kFaces]) {
  for (const VORMathPoint* point : {&iP0, &iP1, &iP2, &iP3})
    if (!IsFinite(*point)) return false;
  // With P0 at the origin and P1, P2, P3 one unit along x, y, z, the second edge runs from P2 back
  // to P0, that is along -y. Slots 0 and 1 are then the faces z = 0 and z = 1 with normals +z and
  // -z, slots 2 and 3 the faces x = 0 and x = 1, slots 4 and 5 the faces y = 0 and y = 1.
  // Get3DBoxClipping relies on this order: it cuts along slots 0 and 1 and trims the sides in 2
  // and 3.
  VORMathVector edges[3] = {iP1 - iP0, iP0 - iP2, iP3 - iP0};
  for (const VORMathVector& edge : edges)
    if (!(edge.GetNorm() > 0.0) || !std::isfinite(edge.GetNorm())) return false;
  VORMathVector e1 = Unit(edges[0]), e2 = Unit(edges[1]), e3 = Unit(edges[2]);
  VORMathVector n12 = e1 ^ e2, n23 = e2 ^ e3, n31 = e3 ^ e1;
  const VORMathPoint points[kFaces] = {iP0, iP3, iP0, iP1, iP0, iP2};
  const VORMathVector normals[kFaces] = {-1.0 * n12, n12, -1.0 * n23, n23, n31, -1.0 * n31};
  for (int i = 0; i < kFaces; ++i) {
    oPoints[i] = points[i];
    oNormals[i] = normals[i];
  }
  return true;
}

bool ToFloat(double iValue, float& oValue) {
  // The comparison is negated so that NaN is refused too, along with infinity and values such as
  // 1e39, above the largest float of about 3.4e38.
  if (!(std::fabs(iValue) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
  oValue = static_cast<float>(iValue);
  return true;
}

// How many leading slots are handed to the filter. OnePlane needs a second slot once a cutting
// plane is used, because that plane is put in slot 1. An unknown type keeps the caller's count,
// which Create3DBoxClipping starts at 0.
int PlaneCount(VORIMel3DBoxClipping::VORMel3DBoxClippingType iType, bool iCut, int iCount) {
  switch (iType) {
    case VORIMel3DBoxClipping::ClosedBox: return 6;
    case VORIMel3DBoxClipping::TwoPlanes: return 2;
    case VORIMel3DBoxClipping::OnePlane: return iCut ? 2 : 1;
  }
  return iCount;
}
}  // namespace

// Changes the planes in place and answers how many of them count. With a cutting plane, slots 0
// and 1 are narrowed by the cut and slots 2 and 3 by the section's bounds, so both arrays need at
// least four entries, in the order of BoxFaces. oCount is read as well as written.
HRESULT VORMel3DClippingPrivateToolbox::Get3DBoxClipping(const VORMathTransformation& iTransformation,
                                                         const VORBaseUnknown_var& iView,
                                                         VORIMel3DBoxClipping::VORMel3DBoxClippingType iType,
                                                         VORMathPoint* ioPoints, VORMathVector* ioNormals,
                                                         const int* iFirstFlags, const int* iSecondFlags,
                                                         int& oCount, bool iUseCuttingPlane) {
  if (!ioPoints || !ioNormals || !iFirstFlags || !iSecondFlags) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  if (iUseCuttingPlane) {
    VORMathPlane cutting;
    VORMathPoint origin(0, 0, 0);
    VORMathVector normal(0, 0, 0);
    // An unreadable cutting plane leaves the normal at zero: the trimming along it is skipped, and
    // the section's bounds are still applied.
    if (FAILED(VORPlxClippingToolbox::GetClipPlane(iView, VORPlxClipPlaneCutting, 0.0, cutting))) {
      VOR_ASSERT_MESSAGE("Failed to get cutting plane definition");
    } else {
      VORMathPlane moved = iTransformation * cutting;
      origin = moved.GetOrigin();
      normal = moved.GetNormal();
    }
    if (normal.GetNorm() > 0.0) {
      VORMathLine line(VORMathPoint(0, 0, 0), normal);
      double t0 = line.Project(ioPoints[0]), t1 = line.Project(ioPoints[1]), tc = line.Project(origin);
      if (iType != VORIMel3DBoxClipping::OnePlane) {
        // The values are positions along the cutting normal. With t0 = 10, t1 = 0 and the cut at
        // tc = 4, slot 1 becomes the cut; with t0 = 0 and t1 = 10, slot 0 does; both leave the
        // stretch from 4 to 10. A cut at or beyond either face changes nothing.
        if (t0 > tc && tc > t1) {
          ioPoints[1] = origin, ioNormals[1] = normal;
        } else if (t1 > tc && tc > t0) {
          ioPoints[0] = origin, ioNormals[0] = normal;
        }
      } else if (t0 > tc) {
        ioPoints[1] = origin, ioNormals[1] = normal;
      } else if (tc > t0) {
        // With the single plane at t0 = 0 and the cut at tc = 4, the cut alone remains. Slot 0 is
        // zeroed rather than removed because PlaneCount answers 2 here and the cut sits in slot 1.
        ioPoints[0] = VORMathPoint(0, 0, 0), ioNormals[0] = VORMathVector(0, 0, 0);
        ioPoints[1] = origin, ioNormals[1] = normal;
      }
    }
    VORIPlxViewInSection_var inSection(iView);
    if (inSection) {
      VORBaseUnknown_var section;
      if (FAILED(inSection->GetSection(section))) {
        VOR_ASSERT_BOOL();
        return E_UNEXPECTED;
      }
      VORIPlxSectionSubViewBounds_var bounds(section);
      if (bounds) {
        std::vector<VORMathPlane> planes;
        VORMathTransformation copy = iTransformation;
        if (FAILED(bounds->GetSubViewBoundPlanes(iView, copy, planes))) {
          VOR_ASSERT_BOOL();
          return E_UNEXPECTED;
        }
        // Fewer than two bounds cannot trim both sides: the lateral faces stay.
        if (planes.size() >= 2) {
          const VORMathPlane& q1 = planes[0];
          const VORMathPlane& q2 = planes[1];
          VORMathPlane f2(ioPoints[2], ioNormals[2]), f3(ioPoints[3], ioNormals[3]);
          VORMathPoint o1 = q1.GetOrigin(), o2 = q2.GetOrigin();
          // A bound replaces a side face only when it lies nearer to the other bound than that
          // face does. Faces at 0 and 10 with bounds at 2 and 8 give 8 - 6 > 0 on both sides, so
          // both bounds win; with the first bound at -1 the first test gives 8 - 9 and the box
          // face stays. These slots reach the filter only for a ClosedBox, as the other known
          // types count two planes at most.
          if (f2.DistanceTo(o2) - q1.DistanceTo(o2) > 0.0) ioPoints[2] = o1, ioNormals[2] = q1.GetNormal();
          if (f3.DistanceTo(o1) - q2.DistanceTo(o1) > 0.0) ioPoints[3] = o2, ioNormals[3] = q2.GetNormal();
        }
      }
    }
  }
  oCount = PlaneCount(iType, iUseCuttingPlane, oCount);
  return S_OK;
}

// Returns the filter the caller must keep: the old one when it was updated in place or nothing
// could be made, otherwise a new one already added to the bag rep. Once a new one comes back, the
// old pointer must not be used.
VORVisFilter* VORMel3DClippingPrivateToolbox::Create3DBoxClipping(
    VORDftFMB3DBagRep* iBagRep, const VORIMel3DBoxClipping_var& iBoxClipping, VORVisFilter* iCurrentFilter,
    VORVisClippingFilter* iViewFilter, const VORMathTransformation& iTransformation, const VORBaseUnknown_var& iView,
    bool iUseCuttingPlane, bool iUpdate) {
  if (!iBagRep || !iBoxClipping) {
    VOR_ASSERT_NULL_POINTER();
    return iCurrentFilter;
  }
  VORMathPoint p0, p1, p2, p3;
  VORIMel3DBoxClipping::VORMel3DBoxClippingType type = VORIMel3DBoxClipping::ClosedBox;
  // Only a box read in full is a box: a failed read or a box with a zero edge leaves the bag rep as it is.
  if (iBoxClipping->GetBoxObject(p0, p1, p2, p3, type) != S_OK) return iCurrentFilter;
  VORMathPoint points[kFaces];
  VORMathVector normals[kFaces];
  if (!BoxFaces(p0, p1, p2, p3, points, normals)) return iCurrentFilter;
  if (type < VORIMel3DBoxClipping::ClosedBox || type > VORIMel3DBoxClipping::OnePlane)
    // A type no reader knows clips nothing.
    VOR_ASSERT_MESSAGE("Unknown clipping type");
  int firstFlags[kFaces] = {1, 1, 1, 1, 1, 1};
  int secondFlags[kFaces] = {1, 1, 1, 1, 1, 1};
  int count = 0;
  Get3DBoxClipping(iTransformation, iView, type, points, normals, firstFlags, secondFlags, count, iUseCuttingPlane);
  // The cutting plane has been worked into the box's planes, so the view filter is set to zero
  // planes.
  if (iUseCuttingPlane && iViewFilter) {
    float zeros[3 * kFaces] = {};
    int noFlags[kFaces] = {};
    iViewFilter->SetClippingPlane(0, zeros, zeros, noFlags, noFlags, kFilterMask);
  }
  float pointsf[3 * kFaces] = {};
  float normalsf[3 * kFaces] = {};
  for (int i = 0; i < count; ++i) {
    const double point[3] = {points[i].x, points[i].y, points[i].z};
    const double normal[3] = {normals[i].x, normals[i].y, normals[i].z};
    for (int c = 0; c < 3; ++c)
      // A plane beyond single precision cannot be handed to the scene graph: the view stays as it is.
      if (!ToFloat(point[c], pointsf[3 * i + c]) || !ToFloat(normal[c], normalsf[3 * i + c])) {
        VOR_ASSERT_BOOL();
        return iCurrentFilter;
      }
  }
  // A filter of another kind, or none, gives null here, and then a new filter is made even when an
  // update was asked for.
  VORVisClippingFilter* current = dynamic_cast<VORVisClippingFilter*>(iCurrentFilter);
  if (iUpdate && current) {
    if (FAILED(current->SetClippingPlane(count, pointsf, normalsf, firstFlags, secondFlags, kFilterMask)))
      VOR_ASSERT_BOOL();
    return iCurrentFilter;
  }
  // The new filter exists before the old one goes: a failed creation leaves the view clipped as it was.
  VORVisClippingFilter* created =
      VORVisClippingFilter::Create(count, pointsf, normalsf, firstFlags, secondFlags, kFilterMask);
  if (!created) {
    VOR_ASSERT_NULL_POINTER();
    return iCurrentFilter;
  }
  if (FAILED(iBagRep->AddFilter(created))) {
    VOR_ASSERT_BOOL();
    created->Release();
    return iCurrentFilter;
  }
  // The creation's reference is the caller's, as the old filter's was: the replaced one loses both.
  if (iCurrentFilter && iCurrentFilter != created) {
    iBagRep->RemoveFilter(iCurrentFilter);
    iCurrentFilter->Release();
  }
  return created;
}

// ---- Clipping volumes ----------------------------------------------------------------------------------------

namespace {
constexpr int kVolumeMethod = 3;
constexpr int kVolumeCount = 15;

VORIMel3DClippingPrivate_var PrivateOf(const VORIMel3DClipping_var& iClipping) {
  VORIMel3DClippingPrivate_var clippingPrivate(iClipping);
  if (!clippingPrivate) VOR_ASSERT_NULL_HANDLER();
  return clippingPrivate;
}

VORIMel3DClippingSpaceObjectDescription_var DescriptionAt(const VORIMel3DClippingPrivate_var& iPrivate, int iIndex) {
  VORBaseUnknown_var held;
  iPrivate->GetSpaceObjectDescription(iIndex, held);
  VORIMel3DClippingSpaceObjectDescription_var description(held);
  if (!description) VOR_ASSERT_NULL_HANDLER();
  return description;
}

// The link's status does not decide anything here, but a description whose status cannot be read is not trusted.
bool SyncStatusReadable(const VORIMel3DClippingSpaceObjectDescription_var& iDescription) {
  int status = 4;
  if (SUCCEEDED(iDescription->GetVolumeDescriptionSyncStatus(status))) return true;
  VOR_ASSERT_BOOL();
  return false;
}

// A new clipping volume from a result's own arrays: S_OK with the volume, S_FALSE for no mesh to take, E_FAIL
// for a result without mesh, E_UNEXPECTED for missing arrays.
HRESULT VolumeOf(const VORIMel3DClippingVolumeResult_var& iResult, VORVisClippingVolume*& oVolume) {
  oVolume = nullptr;
  if (!iResult->HasResult()) return E_FAIL;
  int points = iResult->GetPointCount(), triangles = iResult->GetTriangleCount();
  if (points == 0 || triangles == 0) return S_FALSE;
  const VORMathPoint* pointArray = nullptr;
  const int* triangleArray = nullptr;
  // Both arrays stay the property of the result and are only read here. The triangles index the
  // points from 0, with the origin point at 0, so the numbers are taken over unshifted.
  iResult->GetPoints(pointArray);
  iResult->GetTriangles(triangleArray);
  if (!pointArray || !triangleArray) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  static_assert(sizeof(VORVisClippingVolume::TriangleIndices) == 3 * sizeof(int));
  std::vector<VORVisClippingVolume::TriangleIndices> indices(static_cast<std::size_t>(triangles));
  for (std::size_t t = 0; t < indices.size(); ++t)
    for (std::size_t c = 0; c < 3; ++c) indices[t].vertex[c] = triangleArray[3 * t + c];
  oVolume = VORVisClippingVolume::Create(pointArray, points, indices.data(), triangles);
  // On S_OK the caller holds the creation's reference and must release it after giving the volume
  // to a filter.
  return oVolume ? S_OK : S_FALSE;
}

VORIMel3DClippingVolumeResult_var BreakoutResult(const VORBaseUnknown_var& iBreakout) {
  VORIMelBreakoutDescriptionAccess_var access(iBreakout);
  VORIMel3DClippingVolumeResult_var result;
  if (access) result = access->GetBreakoutVolumeResult();
  if (!result) VOR_ASSERT_NULL_HANDLER();
  return result;
}

// Whether a breakout takes part in the clipping; one whose activation cannot be read does not.
bool IsActive(const VORBaseUnknown_var& iBreakout) {
  VORIMelBreakoutDescription_var breakout(iBreakout);
  bool active = false;
  if (!breakout || FAILED(breakout->GetActive(active))) {
    VOR_ASSERT_BOOL();
    return false;
  }
  return active;
}

// Takes the bag rep's filter away: it no longer cuts the view.
void Drop(VORDftFMB3DBagRep* iBagRep, VORVisFilter* iFilter) {
  if (!iFilter) return;
  iBagRep->RemoveFilter(iFilter);
  iFilter->Release();
}
}  // namespace

// The filter is handed back without being added to iBagRep, and no mesh is built here;
// oNeedsBuilding tells the caller that this is still to be done. A filter of another kind passed
// as iFilter gives null.
VORVisClippingVolumesFilter* VORMel3DClippingPrivateToolbox::CreateVisClippingVolumeFilter(
    VORDftFMB3DBagRep* iBagRep, const VORIMel3DClipping_var& iClipping, VORVisFilter* iFilter, bool& oCreated,
    bool& oNeedsBuilding) {
  oCreated = false;
  oNeedsBuilding = false;
  if (!iBagRep) {
    VOR_ASSERT_NULL_POINTER();
    return nullptr;
  }
  if (!iClipping) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  oNeedsBuilding = !IsVolumeResultUpToDate(iClipping);
  if (iFilter) return dynamic_cast<VORVisClippingVolumesFilter*>(iFilter);
  oCreated = oNeedsBuilding = true;
  VORVisClippingVolumesFilter* filter = VORVisClippingVolumesFilter::Create(kVolumeMethod, kVolumeCount);
  if (!filter) VOR_ASSERT_NULL_HANDLER();
  return filter;
}

// True when each result that can be reached has a mesh; no link at all counts as up to date. A
// changed linked object shows up here once synchronising its link has reset the results. A
// description or result that cannot be had is passed over, while a description without results
// makes the answer false.
bool VORMel3DClippingPrivateToolbox::IsVolumeResultUpToDate(const VORIMel3DClipping_var& iClipping) {
  VORIMel3DClippingPrivate_var clippingPrivate = PrivateOf(iClipping);
  if (!clippingPrivate) return false;
  int count = iClipping->GetSpaceObjectLinkCount();
  for (int i = 1; i <= count; ++i) {
    VORIMel3DClippingSpaceObjectDescription_var description = DescriptionAt(clippingPrivate, i);
    if (!description) continue;
    if (!SyncStatusReadable(description)) return false;
    int results = description->GetVolumeResultCount();
    if (results < 1) return false;
    for (int j = 1; j <= results; ++j) {
      VORIMel3DClippingVolumeResult_var result(description->GetVolumeResult(j));
      if (!result) {
        VOR_ASSERT_NULL_HANDLER();
        continue;
      }
      if (!result->HasResult()) return false;
    }
  }
  return true;
}

// S_OK does not mean that the meshes exist: the answer of ComputeResult is not passed on, so
// IsVolumeResultUpToDate has to be asked again afterwards. Results that already have a mesh are
// left as they are by ComputeResult.
HRESULT VORMel3DClippingPrivateToolbox::BuildVolumeResult(const VORIDftViewPositioning_var& iPositioning,
                                                          const VORIMel3DClipping_var& iClipping) {
  VORIMel3DClippingPrivate_var clippingPrivate = PrivateOf(iClipping);
  if (!clippingPrivate) return E_UNEXPECTED;
  int count = iClipping->GetSpaceObjectLinkCount();
  for (int i = 1; i <= count; ++i) {
    VORIMel3DClippingSpaceObjectDescription_var description = DescriptionAt(clippingPrivate, i);
    if (!description) continue;
    if (!SyncStatusReadable(description)) return E_UNEXPECTED;
    int results = description->GetVolumeResultCount();
    // The first build of a link creates its result. The count is read again instead of relying on
    // the index, and a link that still has none is passed over.
    if (results < 1) {
      int index = 0;
      description->CreateVolumeResult(index);
      results = description->GetVolumeResultCount();
      if (results < 1) {
        VOR_ASSERT_BOOL();
        continue;
      }
    }
    for (int j = 1; j <= results; ++j) {
      VORIMel3DClippingVolumeResult_var result(description->GetVolumeResult(j));
      if (!result) {
        VOR_ASSERT_NULL_HANDLER();
        continue;
      }
      // The builder of a space object uses neither the extent nor the transformation, so neutral
      // values are passed.
      result->ComputeResult(iPositioning, 0.0, VORMathTransformation());
    }
  }
  return S_OK;
}

// Only the first result of the first link reaches the filter.
HRESULT VORMel3DClippingPrivateToolbox::CopyResultFromModelToVisuFilter(const VORIMel3DClipping_var& iClipping,
                                                                        VORVisClippingVolumesFilter& ioFilter) {
  VORIMel3DClippingPrivate_var clippingPrivate = PrivateOf(iClipping);
  if (!clippingPrivate) return E_UNEXPECTED;
  if (iClipping->GetSpaceObjectLinkCount() < 1) return S_FALSE;
  VORIMel3DClippingSpaceObjectDescription_var description = DescriptionAt(clippingPrivate, 1);
  if (!description || description->GetVolumeResultCount() < 1) return S_FALSE;
  VORIMel3DClippingVolumeResult_var result(description->GetVolumeResult(1));
  if (!result) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORVisClippingVolume* volume = nullptr;
  HRESULT made = VolumeOf(result, volume);
  // Compared with S_OK instead of using FAILED, since S_FALSE also succeeds but brings no volume.
  if (made != S_OK) return made;
  // The old volumes go only once the new one exists, so a failure up to here leaves the filter as
  // it was.
  ioFilter.RemoveAllVolumes();
  ioFilter.AddVolume(volume);
  volume->Release();
  return S_OK;
}

// Inactive breakouts count here as well: one without a mesh makes the answer false, although the
// copy would leave it out. A breakout whose result cannot be had is ignored.
bool VORMel3DClippingPrivateToolbox::IsBreakoutVolumeResultUpToDate(
    const VORIMelBreakoutClippingManager_var& iManager) {
  VORListValVORBaseUnknown_var breakouts;
  if (!iManager || FAILED(iManager->GetBreakoutDescriptions(breakouts))) {
    VOR_ASSERT_BOOL();
    return false;
  }
  for (int i = 1; i <= breakouts.Size(); ++i) {
    VORIMel3DClippingVolumeResult_var result = BreakoutResult(breakouts[i]);
    if (result && !result->HasResult()) return false;
  }
  return true;
}

// Computes the prism of the breakouts that have no mesh yet, active or not. A breakout with a
// missing plane is skipped, while a failed read of a plane ends the whole run. S_OK therefore does
// not promise a mesh for each, and the caller checks again.
HRESULT VORMel3DClippingPrivateToolbox::BuildBreakoutVolumeResult(const VORIDftViewPositioning_var& iPositioning,
                                                                  const VORIMelBreakoutClippingManager_var& iManager,
                                                                  VORDftFMB3DBagRep* iBagRep,
                                                                  const VORMathTransformation& iTransformation) {
  if (!iManager) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  if (!iBagRep) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  VORListValVORBaseUnknown_var breakouts;
  if (FAILED(iManager->GetBreakoutDescriptions(breakouts))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  for (int i = 1; i <= breakouts.Size(); ++i) {
    VORIMelBreakoutDescriptionAccess_var access(breakouts[i]);
    if (!access) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    VORMathPlane plane;
    HRESULT read = access->GetPolygonDefPlane(plane);
    if (FAILED(read)) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    // No stored plane (the plane comes back untouched) or a malformed one: no prism, never a default one.
    if (read != S_OK || VORMelAttrAccessToolbox::GetListSize(breakouts[i], "PolygonDefPlane") != 12) {
      VOR_ASSERT_BOOL();
      continue;
    }
    // A quarter turn about the profile plane's first direction gives the frame in which the
    // displayed content is measured. The width in x is the extent: xMin = -20 and xMax = 130 give
    // 150, and the breakout's builder moves the profile plane by 150 along its normal before it
    // makes the prism.
    VORMathTransformation turn =
        VORMathTransformation::Rotation(VORMathPoint(0, 0, 0), plane.GetFirstDirection(), 1.57079632679489661923);
    std::unique_ptr<VOR2DBoundingBox> box(iBagRep->ComputeFrameMiniBox(turn));
    // Nothing shown gives no extent to cut through: the breakout gets no prism this time.
    if (!box || box->IsEmpty()) continue;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    box->GetParameter(xMin, xMax, yMin, yMax);
    double depth = static_cast<double>(std::fabs(xMax - xMin));
    VORIMel3DClippingVolumeResult_var result(access->GetBreakoutVolumeResult());
    if (!result) {
      VOR_ASSERT_NULL_HANDLER();
      continue;
    }
    result->ComputeResult(iPositioning, depth, iTransformation);
  }
  return S_OK;
}

// Adds to what the filter already holds, unlike the copy for space objects, so it expects a new
// filter. The first active breakout without a mesh ends the copy, and volumes added before it
// stay.
HRESULT VORMel3DClippingPrivateToolbox::CopyBreakoutResultFromModelToVisuFilter(
    const VORIMelBreakoutClippingManager_var& iManager, VORVisClippingVolumesFilter& ioFilter) {
  if (!iManager) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORListValVORBaseUnknown_var breakouts;
  if (FAILED(iManager->GetBreakoutDescriptions(breakouts))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (breakouts.Size() == 0) return S_FALSE;
  for (int i = 1; i <= breakouts.Size(); ++i) {
    // Only a breakout that takes part in the clipping cuts the view.
    if (!IsActive(breakouts[i])) continue;
    VORIMel3DClippingVolumeResult_var result = BreakoutResult(breakouts[i]);
    if (!result) continue;
    VORVisClippingVolume* volume = nullptr;
    HRESULT made = VolumeOf(result, volume);
    if (made != S_OK) return made;
    ioFilter.AddVolume(volume);
    volume->Release();
  }
  return S_OK;
}

// The answer replaces iFilter: the same pointer when nothing could be decided, null when no
// breakout cuts, or a new filter, which may hold no volumes if a later step failed. An existing
// filter is never updated in place.
VORVisFilter* VORMel3DClippingPrivateToolbox::CreateBreakoutClipping(
    VORDftFMB3DBagRep* iBagRep, VORVisFilter* iFilter, const VORIPlxViewInSection_var& iViewInSection,
    const VORIMelBreakoutClippingManager_var& iManager, const VORMathTransformation& iTransformation,
    const VORIDftViewPositioning_var& iPositioning) {
  if (!iBagRep) {
    VOR_ASSERT_NULL_POINTER();
    return iFilter;
  }
  VORIMelBreakoutClippingManager_var manager = iManager;
  if (iViewInSection) {
    // The breakouts of a view in a section are those of its section.
    VORBaseUnknown_var section;
    if (FAILED(iViewInSection->GetSection(section)) || !section) {
      VOR_ASSERT_NULL_HANDLER();
      return iFilter;
    }
    manager = section;
  }
  if (!manager) return iFilter;
  VORIMel3DClipping_var clipping(manager);
  if (!clipping && manager->IsBreakoutAllowed()) {
    VOR_ASSERT_NULL_HANDLER();
    return iFilter;
  }
  VORListValVORBaseUnknown_var breakouts;
  // Breakouts give way to the 3D clipping: while that is activated they do not cut. The clipping
  // is asked only when breakouts are allowed, and the test above has made sure that it exists
  // then.
  bool cuts = manager->IsBreakoutAllowed() && !clipping->GetActivation();
  if (cuts) {
    if (FAILED(manager->GetBreakoutDescriptions(breakouts))) {
      VOR_ASSERT_BOOL();
      return iFilter;
    }
    bool anyActive = false;
    for (int i = 1; i <= breakouts.Size(); ++i) {
      VORIMelBreakoutDescription_var breakout(breakouts[i]);
      bool active = false;
      // An activation that cannot be read keeps the current filter, where IsActive would count the
      // breakout as inactive.
      if (!breakout || FAILED(breakout->GetActive(active))) {
        VOR_ASSERT_BOOL();
        return iFilter;
      }
      anyActive = anyActive || active;
    }
    cuts = anyActive;
  }
  // No breakout cuts the view: a cut left on the rep would stay on screen.
  if (!cuts) {
    Drop(iBagRep, iFilter);
    return nullptr;
  }
  VORVisClippingVolumesFilter* filter = VORVisClippingVolumesFilter::Create(kVolumeMethod, kVolumeCount);
  if (!filter) {
    VOR_ASSERT_NULL_POINTER();
    return iFilter;
  }
  // The new filter exists, so the old one can go. From here on the exits return the new filter, as
  // iFilter has been released.
  Drop(iBagRep, iFilter);
  if (FAILED(filter->SetSupportedViewpointsType(1)) || FAILED(filter->SetClippingDirectionMode(0))) {
    VOR_ASSERT_BOOL();
    return filter;
  }
  iBagRep->AddFilter(filter);
  if (!IsBreakoutVolumeResultUpToDate(manager)) {
    if (FAILED(BuildBreakoutVolumeResult(iPositioning, manager, iBagRep, iTransformation))) {
      VOR_ASSERT_BOOL();
      return filter;
    }
    // Asked a second time because the build answers S_OK even when it passed over a breakout, for
    // example when nothing is shown.
    if (!IsBreakoutVolumeResultUpToDate(manager)) {
      VOR_ASSERT_BOOL();
      return filter;
    }
  }
  if (FAILED(CopyBreakoutResultFromModelToVisuFilter(manager, *filter))) VOR_ASSERT_BOOL();
  return filter;
}
