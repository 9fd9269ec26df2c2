/*
 * Decides whether a sketch's geometry suits a view of a given type. IsSketchGeometryValid picks
 * one of three routes from the numeric view type: section kinds run a chain of checks on a profile
 * of straight lines, while the detail and auxiliary routes examine the edges of the sketch's
 * single domain. On the section route the profile is extracted first and then passed to the
 * attachment, right-angle and direction checks; the first objection ends the chain. The attachment
 * and right-angle checks answer through both an HRESULT and an error number, so a caller has to
 * read both. No state is kept between calls.
 */
#include "VORMelProfileToolbox.h"

#include <cmath>
#include <cstring>

#include "IDMLine2D.h"
#include "VORI2DCurve.h"
#include "VORI2DImportedGeometry.h"
#include "VORI2DStraightLine.h"
#include "VORIPrtSketch.h"
#include "VORMelTolerances.h"
#include "VORSkmTopologicalAnalysis.h"
#include "VORString.h"
#include "VORSysLog.h"

namespace {
bool IsSectionKind(int iKind) { return iKind >= 4 && iKind <= 7; }
// Narrower than the section range: only kinds 4 and 5 also get the backward-direction, right-angle
// and fold-back tests; 6 and 7 skip them.
bool IsCheckedSectionKind(int iKind) { return iKind == 4 || iKind == 5; }

// The coordinates of a curve's start and end through its point objects; E_FAIL for a missing point.
HRESULT CurveEnds(const VORBaseUnknown_var& iCurve, VORMathPoint2D& oStart, VORMathPoint2D& oEnd) {
  VORI2DCurve_var curve(iCurve);
  // A handle that is not a curve gets its own code, E_INVALIDARG, so callers can tell it from a
  // curve whose points cannot be read.
  if (!curve) return E_INVALIDARG;
  VORI2DPoint_var start, end;
  double s[2], e[2];
  if (FAILED(curve->GetStartPoint(start)) || FAILED(curve->GetEndPoint(end)) || !start || !end) return E_FAIL;
  if (FAILED(start->GetPointData(s)) || FAILED(end->GetPointData(e))) return E_FAIL;
  oStart = VORMathPoint2D(s[0], s[1]);
  oEnd = VORMathPoint2D(e[0], e[1]);
  return S_OK;
}

// The one domain of a sketch, or null: for no sketch, no part-modeler view of it (asserted), or another count.
std::unique_ptr<VORSkmDomain> SingleDomain(const VORISpecObject_var& iSketch, VORIPrtSketch_var& oPrtSketch) {
  if (!VORISketch_var(iSketch)) return nullptr;
  // Filling the caller's handle here lets the detail check build its tolerances from the same
  // sketch afterwards.
  oPrtSketch = iSketch;
  if (!oPrtSketch) {
    VOR_ASSERT_NULL_HANDLER();
    return nullptr;
  }
  // Domains are numbered from 1, and the routes using this helper judge one contour only, so a
  // sketch with zero or two domains is refused.
  if (oPrtSketch->GetNbDomains() != 1) return nullptr;
  std::unique_ptr<VORSkmDomain> domain = oPrtSketch->GetDomain(1);
  if (!domain) VOR_ASSERT_NULL_HANDLER();
  return domain;
}
}  // namespace

bool VORMelProfileToolbox::IsASketch(const VORISpecObject_var& iObject) { return VORISketch_var(iObject) != nullptr; }

bool VORMelProfileToolbox::IsSketchGeometryValid(const VORISpecObject_var& iSketch, ViewType iViewType) {
  if (!VORISketch_var(iSketch)) return false;
  if (IsSectionKind(iViewType)) {
    bool valid = false;
    // Both parts matter: the check returns S_OK with valid still false when it ran but rejected
    // the sketch.
    return SUCCEEDED(CheckSketchConsistancy(iSketch, iViewType, valid)) && valid;
  }
  // Types 0 to 2 take the detail route. The unsigned cast turns a negative value into a huge one,
  // so it falls through to the auxiliary route together with 3 and anything above 7.
  if (static_cast<unsigned>(iViewType) <= 2u) return CheckDetailSketchConsistancy(iSketch, iViewType);
  return CheckAuxiliarySketchConsistancy(iSketch);
}

// Checks the handle, then forwards to the overload taking a VORISketch_var. A null object is
// asserted and gives E_UNEXPECTED; an object that is no sketch gives E_FAIL.
HRESULT VORMelProfileToolbox::CheckSketchConsistancy(const VORISpecObject_var& iSketch, ViewType iViewType,
                                                     bool& oValid) {
  oValid = false;
  if (!iSketch) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  VORISketch_var sketch(iSketch);
  if (!sketch) return E_FAIL;
  return CheckSketchConsistancy(sketch, iViewType, oValid);
}

// A failure code means the sketch could not be judged or holds no curve of its own. S_OK with
// oValid false means that a check turned it down, so oValid becomes true only after the whole
// chain has passed.
HRESULT VORMelProfileToolbox::CheckSketchConsistancy(const VORISketch_var& iSketch, ViewType iViewType,
                                                     bool& oValid) {
  oValid = false;
  if (!iSketch) return E_FAIL;
  VORListValVORI2DWFGeometry_var curves;
  if (FAILED(iSketch->GetComponents("VORI2DCurve", curves))) return E_FAIL;
  // Imported 3D geometry is not the sketch's own.
  for (int i = curves.Size(); i >= 1; --i) {
    // The index runs downwards because removing a position shifts the later entries; those still
    // to be visited keep their numbers.
    VORBaseUnknown_var curve = curves[i];
    if (curve && VORUnicodeString(curve->GetImpl(0)->IsA()) == VORUnicodeString("Imported3DGeometry"))
      curves.RemovePosition(i);
  }
  if (curves.Size() == 0) return E_FAIL;

  VORListValVORI2DWFGeometry_var profile;
  if (FAILED(RetrieveProfileFrom3DSketch(iSketch, profile)) || profile.Size() == 0) return S_OK;
  if (iViewType != SectionFree && iViewType != SectionFreeAligned && !CheckNoSeveralLinesInSegments(iSketch, iViewType))
    return S_OK;
  int error = 0;
  // CheckPointsAttachment can return S_OK and still set error to 1, for example for a detached
  // line, so the code alone is not enough.
  if (CheckPointsAttachment(iSketch, profile, iViewType, error) != S_OK || error) return S_OK;
  if (IsCheckedSectionKind(iViewType)) {
    if (CheckLinesOrthogonality(iSketch, profile, error) != S_OK || error) return S_OK;
    // Here the result code alone is the answer: S_OK means no later segment doubles back over the
    // first.
    if (IsProfileDirectionReversed(iSketch, profile) != S_OK) return S_OK;
  }
  oValid = true;
  return S_OK;
}

// Walks the topological domains and returns the straight lines of the first suitable one:
// unbranched and made only of lines and points that are not imported. The list is emptied first,
// and E_FAIL is returned when no domain yields a line or a component read fails.
HRESULT VORMelProfileToolbox::RetrieveProfileFrom3DSketch(const VORISketch_var& iSketch,
                                                          VORListValVORI2DWFGeometry_var& oCurves) {
  oCurves.RemoveAll();
  for (const char* type : {"IDMLine2D", "IDMCircle2D", "IDMCurve2D", "IDMEllipse2D"}) {
    VORListValVORI2DWFGeometry_var read;
    if (FAILED(iSketch->GetComponents(type, read))) return E_FAIL;
  }
  VORSkmTopologicalAnalysis analysis(iSketch, 1, 0);
  for (int d = 1; d <= analysis.GetNbDomains() && oCurves.Size() == 0; ++d) {
    std::vector<int> ids, branchIds;
    int closed = 0, branched = 0;
    if (FAILED(analysis.GetDomain(d, ids, closed, branched, branchIds)) || branched != 0) continue;
    VORListValVORI2DWFGeometry_var geometries;
    for (int id : ids) {
      VORListValVORI2DWFGeometry_var found;
      if (SUCCEEDED(analysis.GetGeometry(d, id, found)))
        for (int i = 1; i <= found.Size(); ++i) geometries.Append(found[i]);
    }
    VORListValVORI2DWFGeometry_var kept;
    for (int i = 1; i <= geometries.Size(); ++i) {
      // Stopping at an imported geometry leaves kept shorter than geometries, which rejects the
      // whole domain in the size comparison below.
      if (VORI2DImportedGeometry_var(geometries[i])) break;
      if (VORI2DStraightLine_var(geometries[i]) || VORI2DPoint_var(geometries[i])) kept.Append(geometries[i]);
    }
    // Any other kind of geometry also disqualifies the domain: a line, a point and a circle give
    // kept 2 against 3, and the search moves on.
    if (kept.Size() != geometries.Size()) continue;
    // Points are tolerated but not handed out. A domain of points alone therefore leaves oCurves
    // empty, and the loop tries the next domain.
    for (int i = 1; i <= kept.Size(); ++i)
      if (VORI2DStraightLine_var(kept[i])) oCurves.Append(kept[i]);
  }
  return oCurves.Size() ? S_OK : E_FAIL;
}

// Refuses two parallel lines that meet at an end, meaning one straight stretch drawn in pieces.
// (0,0)-(5,0) with (5,0)-(9,0) fails; (0,0)-(5,0) with (5,0)-(5,4) passes. The lines come from the
// sketch itself, not from the extracted profile. The two free section types are exempt.
bool VORMelProfileToolbox::CheckNoSeveralLinesInSegments(const VORISketch_var& iSketch, ViewType iViewType) {
  if (!iSketch) return false;
  if (iViewType == SectionFree || iViewType == SectionFreeAligned) return true;
  VORListValVORI2DWFGeometry_var lines;
  if (FAILED(iSketch->GetComponents("IDMLine2D", lines))) return true;
  const VORMelTolerances tolerances(iSketch._raw());
  const double t = tolerances.GetTolerance(MelTolLength), ta = tolerances.GetTolerance(MelTolAngle);
  struct Read {
    bool ok;
    VORMathVector2D direction;
    VORMathPoint2D start, end;
  };
  std::vector<Read> read;
  for (int i = 1; i <= lines.Size(); ++i) {
    IDMLine2D_var line(lines[i]);
    double origin[2], direction[2], start[2], end[2];
    // An unreadable line is left out of the test; the lines after it are still compared with each other.
    const bool ok = line && SUCCEEDED(line->GetOrigin(origin)) && SUCCEEDED(line->GetDirection(direction)) &&
                    SUCCEEDED(line->GetStartPoint(start)) && SUCCEEDED(line->GetEndPoint(end));
    // After a failed read the local arrays may hold unset values, so zeros are stored and ok keeps
    // the entry out of the comparison.
    read.push_back({ok, {ok ? direction[0] : 0, ok ? direction[1] : 0}, {ok ? start[0] : 0, ok ? start[1] : 0},
                    {ok ? end[0] : 0, ok ? end[1] : 0}});
  }
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (!read[i].ok) continue;
    // Comparing only with earlier entries visits each pair once; the distance test covers all four
    // pairings of ends, since lines may be drawn in either direction.
    for (std::size_t j = 0; j < i; ++j) {
      if (!read[j].ok || !read[i].direction.IsParallel(read[j].direction, ta)) continue;
      if (read[i].start.DistanceTo(read[j].end) < t || read[i].end.DistanceTo(read[j].end) < t ||
          read[i].start.DistanceTo(read[j].start) < t || read[i].end.DistanceTo(read[j].start) < t)
        return false;
    }
  }
  return true;
}

// Requires each curve to share an end, within the length tolerance, with some other curve. For
// kinds 4 and 5 it also compares directions with the first curve. oError becomes 1 on a rejection,
// which may come with S_OK.
HRESULT VORMelProfileToolbox::CheckPointsAttachment(const VORISketch_var& iSketch,
                                                    VORListValVORI2DWFGeometry_var iCurves, ViewType iViewType,
                                                    int& oError) {
  oError = 0;
  if (!iSketch) return E_INVALIDARG;
  // A lone curve has no neighbour to touch and would otherwise be rejected below.
  if (iCurves.Size() < 2) return S_OK;
  VORIPrtSketch_var prtSketch(iSketch);
  if (!prtSketch) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const VORMelTolerances tolerances(prtSketch._raw());
  const double t = tolerances.GetTolerance(MelTolLength), ta = tolerances.GetTolerance(MelTolAngle);
  bool haveReference = false;
  VORMathDirection2D reference;
  for (int i = 1; i <= iCurves.Size(); ++i) {
    VORMathPoint2D si, ei;
    if (CurveEnds(iCurves[i], si, ei) != S_OK) {
      oError = 1;
      return E_FAIL;
    }
    if (IsCheckedSectionKind(iViewType)) {
      VORMathDirection2D di = ei - si;
      di.Normalize();
      if (!haveReference) {
        reference = di, haveReference = true;
      } else if (di * reference < -t && std::fabs(VORPI - std::fabs(di.GetAngleTo(reference))) > 100.0 * ta) {
        oError = 1;
        return S_OK;
      }
    }
    bool touches = false;
    for (int j = 1; j <= iCurves.Size() && !touches; ++j) {
      if (j == i) continue;
      VORMathPoint2D sj, ej;
      if (CurveEnds(iCurves[j], sj, ej) != S_OK) {
        oError = 1;
        return E_FAIL;
      }
      touches = si.DistanceTo(sj) <= t || si.DistanceTo(ej) <= t || sj.DistanceTo(ei) <= t || ei.DistanceTo(ej) <= t;
    }
    if (!touches) {
      oError = 1;
      return S_OK;
    }
  }
  return S_OK;
}

// Turns the curves into a chain of points: the start of the first, then every end, so three curves
// give four points. This relies on the curves being listed head to tail, because the later starts
// are not looked at.
HRESULT VORMelProfileToolbox::CheckLinesOrthogonality(const VORISketch_var& iSketch,
                                                      VORListValVORI2DWFGeometry_var iCurves, int& oError) {
  oError = 0;
  if (iCurves.Size() == 0) return E_INVALIDARG;
  if (iCurves.Size() == 1) return S_OK;
  std::vector<VORMathPoint2D> points;
  for (int i = 1; i <= iCurves.Size(); ++i) {
    VORMathPoint2D start, end;
    if (HRESULT rc = CurveEnds(iCurves[i], start, end); rc != S_OK) return rc == E_INVALIDARG ? E_FAIL : rc;
    if (i == 1) points.push_back(start);
    points.push_back(end);
  }
  // Addresses are taken only once points is complete; a push_back could reallocate the vector and
  // leave earlier pointers dangling.
  std::vector<const VORMathPoint2D*> pointers;
  for (const VORMathPoint2D& point : points) pointers.push_back(&point);
  return CheckLinesOrthogonalityUsingMathPoints(iSketch, pointers, oError);
}

// Each pair of consecutive segments must be in line or at a right angle (oError 1), and the last
// segment must be parallel to the first (oError 2). Points (0,0), (4,0), (4,2), (8,2) pass;
// without the last point the end segment is perpendicular to the first, giving 2.
HRESULT VORMelProfileToolbox::CheckLinesOrthogonalityUsingMathPoints(const VORISketch_var& iSketch,
                                                                     const std::vector<const VORMathPoint2D*>& iPoints,
                                                                     int& oError) {
  oError = 0;
  const int n = static_cast<int>(iPoints.size());
  if (n < 2) return E_INVALIDARG;
  VORIPrtSketch_var prtSketch(iSketch);
  if (!prtSketch) {
    VOR_ASSERT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const double bound = 100.0 * VORMelTolerances(prtSketch._raw()).GetTolerance(MelTolAngle);
  // All pointers are tested up front because the loop below dereferences them without looking.
  for (const VORMathPoint2D* point : iPoints)
    if (!point) return E_FAIL;
  auto near = [&](double iAngle, double iTarget) { return std::fabs(iAngle - iTarget) <= bound; };
  VORMathVector2D first;
  // Three points are needed for one turn, so two points skip the loop and pass.
  for (int k = 0; k + 2 < n; ++k) {
    const VORMathVector2D u = *iPoints[static_cast<std::size_t>(k + 1)] - *iPoints[static_cast<std::size_t>(k)];
    const VORMathVector2D w = *iPoints[static_cast<std::size_t>(k + 2)] - *iPoints[static_cast<std::size_t>(k + 1)];
    if (k == 0) first = u;
    const double a = std::fabs(u.GetAngleTo(w));
    if (!near(a, 0.0) && !near(a, VORPI) && !near(a, VOR3PIBY2) && !near(a, VORPIBY2)) {
      oError = 1;
      return S_OK;
    }
    // True only for the final triple, where w is the last segment of the chain.
    if (k + 3 == n) {
      const double b = std::fabs(w.GetAngleTo(first));
      if (!near(b, 0.0) && !near(b, VORPI)) {
        oError = 2;
        return S_OK;
      }
    }
  }
  return S_OK;
}

// Projects every later segment onto the line through the first and returns E_FAIL if its shadow
// overlaps the first segment. With a first segment from x 0 to 10, a later one from (10,5) to
// (20,5) passes, while (10,5) to (4,5) projects to 4, inside the first, and fails. A single curve
// passes.
HRESULT VORMelProfileToolbox::IsProfileDirectionReversed(const VORISketch_var&, VORListValVORI2DWFGeometry_var iCurves) {
  constexpr double eps = 0.01;
  if (iCurves.Size() == 0) return E_INVALIDARG;
  VORMathPoint2D a, b;
  if (HRESULT rc = CurveEnds(iCurves[1], a, b); rc != S_OK) return rc;
  if (iCurves.Size() == 1) return S_OK;
  const VORMathLine2D axis(a, b - a);
  // Growth in either coordinate counts as increasing; decreasing is considered only when neither
  // grows by more than eps.
  const bool increasing = b.x - a.x > eps || b.y - a.y > eps;
  const bool decreasing = !increasing && (a.x - b.x > eps || a.y - b.y > eps);
  auto inside = [](double iValue, double iLow, double iHigh) { return iValue > iLow && iValue < iHigh; };
  for (int i = 2; i <= iCurves.Size(); ++i) {
    VORMathPoint2D start, end;
    if (HRESULT rc = CurveEnds(iCurves[i], start, end); rc != S_OK) return rc;
    const VORMathPoint2D p = axis.EvalPoint(axis.Project(start)), q = axis.EvalPoint(axis.Project(end));
    bool fails = false;
    // Catches a shadow that coincides with the first segment in either direction. Its ends sit on
    // the limits, so the strict inside test would not see them.
    if (std::fabs(a.x - b.x) > eps && ((std::fabs(p.x - a.x) < eps && std::fabs(q.x - b.x) < eps) ||
                                       (std::fabs(q.x - a.x) < eps && std::fabs(p.x - b.x) < eps)))
      fails = true;
    if (std::fabs(a.y - b.y) > eps && ((std::fabs(p.y - a.y) < eps && std::fabs(q.y - b.y) < eps) ||
                                       (std::fabs(q.y - a.y) < eps && std::fabs(p.y - b.y) < eps)))
      fails = true;
    if (increasing) {
      if (inside(p.x, a.x + eps, b.x - eps) || inside(q.x, a.x + eps, b.x - eps) ||
          inside(p.y, a.y + eps, b.y - eps) || inside(q.y, a.y + eps, b.y - eps))
        fails = true;
      // Catches a shadow that covers the first segment without ending inside it: for 0 to 10, one
      // from -3 to 15 starts before both ends and finishes beyond them.
      if ((p.x < b.x - eps && p.x < a.x - eps) || (q.x < b.x - eps && q.x < a.x - eps))
        if ((p.x < a.x - eps && q.x > a.x + eps) || (q.x < a.x - eps && p.x > a.x + eps) ||
            (p.x < b.x - eps && q.x > b.x + eps) || (q.x < b.x - eps && p.x > b.x + eps))
          fails = true;
      if ((p.y < b.y - eps && p.y < a.y - eps) || (q.y < b.y - eps && q.y < a.y - eps))
        if ((p.y < a.y - eps && q.y > a.y + eps) || (q.y < a.y - eps && p.y > a.y + eps) ||
            (p.y < b.y - eps && q.y > b.y + eps) || (q.y < b.y - eps && p.y > b.y + eps))
          fails = true;
    } else if (decreasing) {
      // Same tests with the limits swapped, as the first segment now runs from the larger
      // coordinate to the smaller: for 10 to 0, a shadow ending at 4 is inside.
      if (inside(p.x, b.x + eps, a.x - eps) || inside(q.x, b.x + eps, a.x - eps) ||
          inside(p.y, b.y + eps, a.y - eps) || inside(q.y, b.y + eps, a.y - eps))
        fails = true;
      if ((p.x > b.x + eps && p.x > a.x + eps) || (q.x > b.x + eps && q.x > a.x + eps))
        if ((p.x > a.x + eps && q.x < a.x - eps) || (q.x > a.x + eps && p.x < a.x - eps) ||
            (p.x > b.x + eps && q.x < b.x - eps) || (q.x > b.x + eps && p.x < b.x - eps))
          fails = true;
      if ((p.y > b.y + eps && p.y > a.y + eps) || (q.y > b.y + eps && q.y > a.y + eps))
        if ((p.y > a.y + eps && q.y < a.y - eps) || (q.y > a.y + eps && p.y < a.y - eps) ||
            (p.y > b.y + eps && q.y < b.y - eps) || (q.y > b.y + eps && p.y < b.y - eps))
          fails = true;
    }
    if (fails) return E_FAIL;
  }
  return S_OK;
}

// Needs a single closed domain with at least one edge. The first edge decides whether flag can
// become true: it must be a circle, or a line with both vertex points available. Later edges can
// only clear it.
bool VORMelProfileToolbox::CheckDetailSketchConsistancy(const VORISpecObject_var& iSketch, ViewType iViewType) {
  VORIPrtSketch_var prtSketch;
  std::unique_ptr<VORSkmDomain> domain = SingleDomain(iSketch, prtSketch);
  if (!domain) return false;
  if (!domain->IsClosed()) return false;
  VORListPtrVOREdge edges;
  domain->GetEdges(edges);
  if (edges.empty()) return false;
  const double t = VORMelTolerances(prtSketch._raw()).GetTolerance(MelTolLength);
  bool flag = false, keptCircle = false;
  VORMathCircle kept;
  int circles = 0, lines = 0;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const char* kind = edges[i]->GetCurveClassName();
    const bool circle = !std::strcmp(kind, "VORMathCircle"), line = !std::strcmp(kind, "VORMathLine");
    circles += circle, lines += line;
    if (i == 0) {
      VORMathPoint2D p1, p2;
      if (circle) flag = true;
      else if (line) flag = edges[i]->GetVertexPoint(1, p1) && edges[i]->GetVertexPoint(2, p2);
    }
    if (!circle) continue;
    // The first circle met is the one the others must repeat.
    if (!keptCircle) {
      kept = edges[i]->GetCircle(), keptCircle = true;
    } else if (!(std::fabs(edges[i]->GetCircle().GetRadius() - kept.GetRadius()) <= t &&
                 edges[i]->GetCircle().GetCenter().DistanceTo(kept.GetCenter()) <= t)) {
      flag = false;
    }
  }
  const int count = static_cast<int>(edges.size());
  return flag && (iViewType == Detail || (iViewType == DetailLines && lines == count && circles == 0) ||
                  (iViewType == DetailCircle && circles == count && lines == 0));
}

// The counterpart of the detail check: the single domain must be open here, so a closed contour is
// refused before its edges are read.
bool VORMelProfileToolbox::CheckAuxiliarySketchConsistancy(const VORISpecObject_var& iSketch) {
  VORIPrtSketch_var prtSketch;
  std::unique_ptr<VORSkmDomain> domain = SingleDomain(iSketch, prtSketch);
  if (!domain) return false;
  if (domain->IsClosed()) return false;
  VORListPtrVOREdge edges;
  domain->GetEdges(edges);
  // Exactly one edge, and a straight one: a domain without edges or without lines is no auxiliary profile.
  return edges.size() == 1 && !std::strcmp(edges[0]->GetCurveClassName(), "VORMathLine");
}
