#include "VORMel3DClippingPrivateToolbox.h"

#include <cmath>
#include <limits>
#include <vector>

#include "VORDftFMB3DBagRep.h"
#include "VORIPlxSectionSubViewBounds.h"
#include "VORIPlxViewInSection.h"
#include "VORMathLine.h"
#include "VORPlxClippingToolbox.h"
#include "VORSysLog.h"
#include "VORVisClippingFilter.h"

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
  if (!(std::fabs(iValue) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
  oValue = static_cast<float>(iValue);
  return true;
}

int PlaneCount(VORIMel3DBoxClipping::VORMel3DBoxClippingType iType, bool iCut, int iCount) {
  switch (iType) {
    case VORIMel3DBoxClipping::ClosedBox: return 6;
    case VORIMel3DBoxClipping::TwoPlanes: return 2;
    case VORIMel3DBoxClipping::OnePlane: return iCut ? 2 : 1;
  }
  return iCount;
}
}  // namespace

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
        if (t0 > tc && tc > t1) {
          ioPoints[1] = origin, ioNormals[1] = normal;
        } else if (t1 > tc && tc > t0) {
          ioPoints[0] = origin, ioNormals[0] = normal;
        }
      } else if (t0 > tc) {
        ioPoints[1] = origin, ioNormals[1] = normal;
      } else if (tc > t0) {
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
          if (f2.DistanceTo(o2) - q1.DistanceTo(o2) > 0.0) ioPoints[2] = o1, ioNormals[2] = q1.GetNormal();
          if (f3.DistanceTo(o1) - q2.DistanceTo(o1) > 0.0) ioPoints[3] = o2, ioNormals[3] = q2.GetNormal();
        }
      }
    }
  }
  oCount = PlaneCount(iType, iUseCuttingPlane, oCount);
  return S_OK;
}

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
