// VORPlxClippingToolbox: sketches as clip profiles and section profiles.
#include <cmath>
#include <memory>

#include "VORI2DCircle.h"
#include "VORI2DPolyline.h"
#include "VORI2DStraightLine.h"
#include "VORIMelPosition3D.h"
#include "VORISketch.h"
#include "VORMelTolerances.h"
#include "VORPlxClippingToolbox.h"
#include "VORPlxLineChain.h"
#include "VORPlxSectionProfile.h"
#include "VORSysLog.h"

namespace {
bool IsFinitePoint(const VORMathPoint2D& iPoint) { return iPoint.IsFinite(); }

// The sketch's plane from its axis; E_UNEXPECTED (asserted) when the axis cannot be read, E_FAIL when it gives
// no usable plane.
HRESULT ReadSketchPlane(const VORISketch_var& iSketch, VORMathPlane& oPlane) {
  double o[3], h[3], v[3];
  if (FAILED(iSketch->GetAbsolutAxisData(o, h, v))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  VORMathPlane plane(VORMathPoint(o[0], o[1], o[2]), VORMathVector(h[0], h[1], h[2]), VORMathVector(v[0], v[1], v[2]));
  // An axis with a coordinate that is not a number would hand out a plane of the same.
  if (!plane.IsFinite()) return E_FAIL;
  oPlane = plane;
  return S_OK;
}

HRESULT ReadComponents(const VORISketch_var& iSketch, VORListValVORI2DWFGeometry_var& oComponents) {
  if (FAILED(iSketch->GetComponents("VORI2DWFGeometry", oComponents))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// The lines among the components chained end to end.
HRESULT ChainLines(const VORListValVORI2DWFGeometry_var& iComponents, double iTolerance,
                   std::vector<VORMathPoint2D>& oPoints) {
  // Components other than straight lines are passed over without an error; the lines go to the
  // chaining in the order of the list.
  std::vector<VORPlxLineChain::Line> lines;
  for (int i = 1; i <= iComponents.Size(); ++i) {
    VORI2DStraightLine_var line(iComponents[i]);
    if (!line) continue;
    VORPlxLineChain::Line ends;
    if (FAILED(line->GetEndPoints(ends.first, ends.second))) {
      VOR_ASSERT_BOOL();
      return E_UNEXPECTED;
    }
    lines.push_back(ends);
  }
  return VORPlxLineChain::Chain(lines, iTolerance, oPoints);
}

int CountLines(const VORListValVORI2DWFGeometry_var& iComponents) {
  int count = 0;
  for (int i = 1; i <= iComponents.Size(); ++i)
    if (VORI2DStraightLine_var(iComponents[i])) ++count;
  return count;
}

HRESULT PolylinePoints(const VORI2DPolyline_var& iPolyline, std::vector<VORMathPoint2D>& ioPoints) {
  int count = 0;
  // No points is a valid answer: the polyline then adds nothing and S_OK is returned. Points are
  // added after those already in ioPoints, which lets several polylines be joined.
  if (FAILED(iPolyline->GetNbPoints(count)) || count < 0) return E_FAIL;
  std::vector<double> coords(2 * static_cast<std::size_t>(count));
  if (count > 0 && FAILED(iPolyline->GetPoints(coords.data()))) return E_FAIL;
  for (std::size_t i = 0; i + 1 < coords.size(); i += 2) ioPoints.emplace_back(coords[i], coords[i + 1]);
  return S_OK;
}
}  // namespace

// Gives the outline of a clip profile: one circle, one polyline, or two or more lines that chain.
// The points are added to oPoints, and only on success; what the list held before stays.
HRESULT VORPlxClippingToolbox::GetGeometriesFromSketchClippingProfile(const VORISpecObject_var& iSketch,
                                                                      VORMathPlane*& oPlane,
                                                                      std::vector<VORMathPoint2D>& oPoints) {
  if (!iSketch) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISketch_var sketch(iSketch);
  if (!sketch) return E_FAIL;
  VORMathPlane read;
  if (HRESULT rc = ReadSketchPlane(sketch, read); FAILED(rc)) return rc;
  VORMathPlane* plane = new (std::nothrow) VORMathPlane(read);
  if (!plane) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // The plane passes to the caller before the geometry is read, so it is handed out, and has to be
  // freed, also when a later step fails.
  oPlane = plane;

  VORListValVORI2DWFGeometry_var components;
  if (HRESULT rc = ReadComponents(sketch, components); FAILED(rc)) return rc;
  if (components.Size() == 0) return E_FAIL;
  std::vector<VORMathPoint2D> points;
  if (components.Size() == 1) {
    if (VORI2DCircle_var circle = components[1]) {
      VORMathPoint2D center;
      double radius = 0;
      if (FAILED(circle->GetCenter(center)) || FAILED(circle->GetRadius(radius))) return E_FAIL;
      // A circle is given as two points, its centre and the point one radius along x: centre (3,
      // 4) and radius 2 give (3, 4) and (5, 4).
      points = {center, VORMathPoint2D(center.x + radius, center.y)};
    } else if (VORI2DPolyline_var polyline = components[1]) {
      if (FAILED(PolylinePoints(polyline, points))) return E_FAIL;
    } else {
      return E_FAIL;
    }
  }
  // Points are missing here when there are several components or when the single polyline has
  // none. The second case has no lines and ends in E_FAIL.
  if (points.empty()) {
    if (CountLines(components) < 2) return E_FAIL;
    if (HRESULT rc = ChainLines(components, VORMelTolerances(iSketch._raw()).GetTolerance(MelTolLength), points);
        FAILED(rc))
      return rc;
  }
  // A profile point that is not a number would make the clip outline one.
  for (const VORMathPoint2D& point : points)
    if (!IsFinitePoint(point)) return E_FAIL;
  oPoints.insert(oPoints.end(), points.begin(), points.end());
  return S_OK;
}

// Re-frames the profile so that its first point is the origin and its first segment the first
// axis, then takes from it the section points and a perpendicular for each point. oPoints is
// emptied before the sketch is read; the plane and the pairs are handed out only on success, and
// the caller owns the plane.
HRESULT VORPlxClippingToolbox::GetGeometriesFromSketchProfile(
    const VORISpecObject_var& iSketch, VORMathPlane*& oPlane, VORListValVORMathPoint2D& oPoints,
    std::vector<std::pair<VORMathPoint, VORMathVector>>& oPointsAndDirections) {
  if (!iSketch) return S_FALSE;
  oPoints.RemoveAll();
  VORISketch_var sketch(iSketch);
  if (!sketch) return E_FAIL;
  VORMathPlane sketchPlane;
  if (HRESULT rc = ReadSketchPlane(sketch, sketchPlane); FAILED(rc)) return rc;
  VORListValVORI2DWFGeometry_var components;
  if (HRESULT rc = ReadComponents(sketch, components); FAILED(rc)) return rc;
  const double t = VORMelTolerances(iSketch._raw()).GetTolerance(MelTolLength);

  std::vector<VORMathPoint2D> p;
  // Lines go before polylines: as soon as there is one line, polylines are ignored. With neither,
  // the answer is S_FALSE.
  if (CountLines(components) > 0) {
    if (HRESULT rc = ChainLines(components, t, p); FAILED(rc)) return rc;
  } else {
    bool polylines = false;
    for (int i = 1; i <= components.Size(); ++i)
      if (VORI2DPolyline_var polyline = components[i]) {
        polylines = true;
        if (FAILED(PolylinePoints(polyline, p))) return E_FAIL;
      }
    if (!polylines) return S_FALSE;
  }
  for (const VORMathPoint2D& point : p)
    if (!IsFinitePoint(point)) return E_FAIL;
  // The re-framing needs a first segment of some length: it gives the profile's first axis.
  if (p.size() < 2 || !(p[0].DistanceTo(p[1]) >= t)) return E_FAIL;

  VORMathVector2D u = p[1] - p[0];
  u.Normalize();
  const VORMathVector2D v(-u.y, u.x);
  std::vector<VORMathPoint2D> q;
  q.reserve(p.size());
  // Coordinates along u and v, counted from the first point. With p[0] = (1, 1) and p[1] = (1, 4),
  // u is (0, 1) and v is (-1, 0), so the point (3, 4) becomes (3, -2).
  for (const VORMathPoint2D& point : p) q.emplace_back((point - p[0]) * u, (point - p[0]) * v);
  auto eval = [&](const VORMathPoint2D& iPoint) { return sketchPlane.EvalPoint(iPoint.x, iPoint.y); };
  const VORMathPoint origin = eval(p[0]);
  auto framed = std::make_unique<VORMathPlane>(origin, eval(p[0] + u) - origin, eval(p[0] + v) - origin);
  if (!framed->IsValid()) return E_FAIL;

  std::vector<VORMathPoint2D> section;
  // Every second point is a section point: (0, 0), (3, 0), (3, 2), (6, 2) give (0, 0) and (3, 2).
  for (std::size_t i = 0; i < q.size(); i += 2) section.push_back(q[i]);
  // q starts at (0, 0), so this holds when the last section point has a negative x. Only oPoints
  // is turned round; the pairs keep the order of the chain.
  const bool reverse = section.size() > 1 && section.front().x > section.back().x;
  std::vector<std::pair<VORMathPoint, VORMathVector>> pairs;
  for (std::size_t i = 0; i + 1 < q.size(); ++i) {
    const VORMathVector2D d = q[i + 1] - q[i];
    // A segment of no length has no perpendicular.
    if (!(d.GetNorm() >= t)) return E_FAIL;
    // (1, -d.x / d.y) is perpendicular to d: d = (3, 4) gives (1, -0.75), and 3 - 3 = 0. A segment
    // with almost no y would divide by next to nothing and takes (0, 1).
    VORMathVector2D w = std::fabs(d.y) < t ? VORMathVector2D(0, 1) : VORMathVector2D(1, -d.x / d.y);
    w.Normalize();
    const double a = w.GetAngleTo(d);
    // The (0, 1) of the flat case is only nearly perpendicular, so the angle is checked: with t =
    // 0.001, d = (0.01, 0.0009) is off by about 0.09 radians and is refused. The negated form also
    // refuses an angle that is not a number.
    if (!(std::fabs(std::fabs(a) - VORPIBY2) <= t)) return E_FAIL;
    // The sign of the angle picks one of the two perpendiculars, on the same side of the direction
    // of travel for each segment.
    if (a < 0) w = -w;
    const VORMathPoint x = framed->EvalPoint(q[i].x, q[i].y);
    VORMathVector direction = framed->EvalPoint(q[i].x + w.x, q[i].y + w.y) - x;
    // Far enough out, one unit across is lost to rounding: that perpendicular has no direction.
    if (const double length = direction.GetNorm(); !(length > 0.0) || !std::isfinite(length)) return E_FAIL;
    direction.Normalize();
    pairs.emplace_back(x, direction);
    // The last point starts no segment and takes the direction of the one that ends there, so four
    // points give four pairs.
    if (i + 2 == q.size()) pairs.emplace_back(framed->EvalPoint(q[i + 1].x, q[i + 1].y), direction);
  }
  if (reverse)
    for (auto at = section.rbegin(); at != section.rend(); ++at) oPoints.Append(*at);
  else
    for (const VORMathPoint2D& point : section) oPoints.Append(point);
  oPointsAndDirections.insert(oPointsAndDirections.end(), pairs.begin(), pairs.end());
  oPlane = framed.release();
  return S_OK;
}

// Mode 0 gives the plane of the position, any other mode a plane worked out from the profile's
// geometry. The caller owns the plane; oPlane is null unless S_OK is returned.
HRESULT VORPlxClippingToolbox::RetrivePlaneFromProfile(const VORISpecObject_var& iProfile, int iMode,
                                                       VORMathPlane*& oPlane) {
  oPlane = nullptr;
  if (!iProfile) return S_FALSE;
  VORIMelPosition3D_var position(iProfile);
  if (!position) return E_FAIL;
  VORMathPlane* given = nullptr;
  if (FAILED(position->GetPositionPlane(given))) {
    VOR_ASSERT_BOOL();
    return E_UNEXPECTED;
  }
  if (!given) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  std::unique_ptr<VORMathPlane> positionPlane(given);
  // A position that is not a number is no plane to hand on.
  if (!positionPlane->IsFinite()) return E_FAIL;
  if (iMode == 0) {
    oPlane = positionPlane.release();
    return S_OK;
  }
  VORMathPlane* framedOut = nullptr;
  VORListValVORMathPoint2D points;
  std::vector<std::pair<VORMathPoint, VORMathVector>> pairs;
  // S_FALSE is passed on, as there is no profile; any other failure shows as a missing plane
  // below, since the plane is handed out only on success.
  if (GetGeometriesFromSketchProfile(iProfile, framedOut, points, pairs) == S_FALSE) return S_FALSE;
  std::unique_ptr<VORMathPlane> framed(framedOut);
  if (!framed) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  // One section point (a profile of one segment) has no offset segment: the segment's own section plane, along
  // it and across the profile plane, is the answer.
  if (points.Size() < 2) {
    oPlane = new (std::nothrow) VORMathPlane(framed->GetOrigin(), framed->GetFirstDirection(), framed->GetNormal());
    if (!oPlane) {
      VOR_ASSERT_NULL_POINTER();
      return E_UNEXPECTED;
    }
    return S_OK;
  }
  auto profile = std::make_unique<VORPlxOffsetSectionProfile>();
  VORMathPlane rebuilt(framed->GetOrigin(), framed->GetFirstDirection(), framed->GetSecondDirection());
  VORMathPlane section;
  // Section plane 1 is the answer when the profile accepts the points; otherwise the re-framed
  // plane stands in, so a refused profile still gives a plane.
  if (SUCCEEDED(profile->InitializeProfile(rebuilt, points)) && SUCCEEDED(profile->GetSectionPlane(1, section, 0)))
    oPlane = new (std::nothrow) VORMathPlane(section);
  else
    oPlane = framed.release();
  if (!oPlane) {
    VOR_ASSERT_NULL_POINTER();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT VORPlxClippingToolbox::GetLinesFromSketchProfile(const VORISpecObject_var& iSketch,
                                                         VORListValVORBaseUnknown_var& oLines) {
  if (!iSketch) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  oLines.RemoveAll();
  VORISketch_var sketch(iSketch);
  if (!sketch) return E_FAIL;
  VORListValVORI2DWFGeometry_var components;
  if (HRESULT rc = ReadComponents(sketch, components); FAILED(rc)) return rc;
  // A sketch without lines gives S_OK and an empty list. The order of the components is kept:
  // GetVODLinesFromSketchProfile picks lines by their place in it.
  for (int i = 1; i <= components.Size(); ++i)
    if (VORI2DStraightLine_var(components[i])) oLines.Append(components[i]);
  return S_OK;
}

HRESULT VORPlxClippingToolbox::IsALine(const VORISpecObject_var& iObject, bool& oIsALine) {
  oIsALine = false;
  if (!iObject) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  oIsALine = VORI2DStraightLine_var(iObject) != nullptr;
  return S_OK;
}

HRESULT VORPlxClippingToolbox::CheckSketchConsistancy(const VORISpecObject_var& iSketch, unsigned char*, int) {
  if (!iSketch) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return S_OK;
}
