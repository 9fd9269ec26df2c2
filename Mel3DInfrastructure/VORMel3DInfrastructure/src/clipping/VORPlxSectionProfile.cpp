/*
 * Turns a plane with 2D points or lines into a section profile, and gives for each of its segments
 * the 3D plane that cuts there. Lines come as pairs of points; they are checked, oriented, joined
 * into one point list and passed to the initialization from points, which stores plane, points and
 * segment numbers. The aligned profile unfolds its bent segments, the offset profile turns its
 * frame until its parallel lines run along U, and the auxiliary profile has a single segment. A
 * profile must be initialized before its section planes are asked for. Lists, segments and lines
 * are counted from 1.
 */
#include "VORPlxSectionProfile.h"

#include <cmath>

#include "VORMathLine.h"
#include "VORMathTransformation.h"
#include "VORMelTolerances.h"

namespace {

// Taken afresh each time: the modeler's tolerances may change with the model scale.
double GetMelTolerance(MelToleranceType iType) { return VORMelTolerances().GetTolerance(iType); }

bool IsLineListShape(const VORListValVORMathPoint2D& iLines) {
  return iLines.Size() >= 2 && iLines.Size() % 2 == 0;
}

// Even count, at least one line, every line longer than the smallest significant length.
bool AreLinesUsable(const VORListValVORMathPoint2D& iLines) {
  if (!IsLineListShape(iLines)) return false;
  const double t1 = GetMelTolerance(MelTolLength);
  // Written as a negated "greater than" so that a NaN distance is refused as well; a plain "less
  // or equal" would let it through.
  for (int p = 1; p < iLines.Size(); p += 2)
    if (!(iLines[p].DistanceTo(iLines[p + 1]) > t1)) return false;
  return true;
}

void SwapEnds(VORListValVORMathPoint2D& ioLines, int iLine) {
  const VORMathPoint2D start = ioLines[2 * iLine - 1];
  ioLines.ReplaceAt(2 * iLine - 1, ioLines[2 * iLine]);
  ioLines.ReplaceAt(2 * iLine, start);
}

// Keeps the start of each line and the end of the last one.
VORListValVORMathPoint2D JoinLines(VORListValVORMathPoint2D iLines) {
  // Goes from the end so that the positions still to remove do not shift. With three lines,
  // position 4 and then 2 are removed, which leaves the points 1, 3, 5 and 6.
  for (int p = iLines.Size() - 2; p >= 2; p -= 2) iLines.RemovePosition(p);
  return iLines;
}

// Which ends of two lines meet: 1/2 for line 1's start/end, 3/4 for line 2's; a later match wins.
HRESULT FindCommonEndPoint(const VORMathPoint2D& iA1, const VORMathPoint2D& iB1, const VORMathPoint2D& iA2,
                           const VORMathPoint2D& iB2, int& oEnd1, int& oEnd2) {
  const double t1 = GetMelTolerance(MelTolLength);
  oEnd1 = 0, oEnd2 = 0;
  if (iA1.DistanceTo(iA2) < t1) oEnd1 = 1, oEnd2 = 3;
  if (iA1.DistanceTo(iB2) < t1) oEnd1 = 1, oEnd2 = 4;
  if (iB1.DistanceTo(iA2) < t1) oEnd1 = 2, oEnd2 = 3;
  if (iB1.DistanceTo(iB2) < t1) oEnd1 = 2, oEnd2 = 4;
  return (oEnd1 == 1 || oEnd1 == 2) ? S_OK : E_FAIL;
}

// Re-frames plane and lines so that U runs along the direction; every 3D position stays where it was.
HRESULT AlignProfileOnLineDirection(const VORMathVector2D& iDirection, const VORMathPlane& iPlane,
                                    const VORListValVORMathPoint2D& iLines, VORMathPlane& oPlane,
                                    VORListValVORMathPoint2D& oLines) {
  if (!IsLineListShape(iLines)) return E_FAIL;
  const double a = VORMathVector2D(1.0, 0.0).GetAngleTo(iDirection);
  const VORMathLine axis(iPlane.GetOrigin(), iPlane.GetNormal());
  // The plane turns by a about its normal and the points turn by -a, so the two cancel out in
  // space. For the direction (0,1), a is a quarter turn and the point (0,5) becomes (5,0) in the
  // new frame.
  const VORMathTransformation r = VORMathTransformation::Rotation(axis.GetOrigin(), axis.GetDirection(), a);
  VORMathPlane plane;
  plane.Set(iPlane.GetOrigin(), r * iPlane.GetFirstDirection(), r * iPlane.GetSecondDirection());
  const double c = std::cos(-a), s = std::sin(-a);
  const VORMathTransformation2D back(c, -s, s, c, 0.0, 0.0);
  VORListValVORMathPoint2D lines;
  for (int p = 1; p <= iLines.Size(); ++p) lines.Append(back * iLines[p]);
  const double t1 = GetMelTolerance(MelTolLength);
  // After the turn each line must be level in v; one that is not parallel to the direction fails
  // here, before the outputs are touched.
  for (int p = 1; p < lines.Size(); p += 2)
    if (!(std::fabs(lines[p].y - lines[p + 1].y) < t1)) return E_FAIL;
  oPlane = plane;
  oLines = lines;
  return S_OK;
}

// Turns a backwards staircase round and orients every line along +U; the lines must follow on in u.
HRESULT NormalizeProfileDirection(const VORMathPlane& iPlane, const VORListValVORMathPoint2D& iLines,
                                  VORMathPlane& oPlane, VORListValVORMathPoint2D& oLines) {
  if (!IsLineListShape(iLines)) return E_FAIL;
  VORMathPlane plane = iPlane;
  VORListValVORMathPoint2D lines = iLines;
  const double t1 = GetMelTolerance(MelTolLength);
  if (lines.Size() > 2) {
    double dx = lines[3].x - lines[1].x;
    if (std::fabs(dx) < t1) dx = lines[4].x - lines[1].x;
    if (!(std::fabs(dx) > t1)) return E_FAIL;
    if (dx < 0) {
      // Reversing both directions is a half turn about the normal, which therefore keeps its side;
      // negating the points in the same step leaves their 3D positions alone.
      plane.Set(plane.GetOrigin(), -plane.GetFirstDirection(), -plane.GetSecondDirection());
      for (int p = 1; p <= lines.Size(); ++p) lines.ReplaceAt(p, VORMathPoint2D(-lines[p].x, -lines[p].y));
    }
  }
  const int count = lines.Size() / 2;
  for (int j = 1; j <= count; ++j) {
    if (lines[2 * j - 1].x > lines[2 * j].x) SwapEnds(lines, j);
    // Line j - 1 is already oriented here, so its second point is its right end and must lie at
    // the u where line j starts. Their v may differ, as that is the step: (0,0)-(5,0) is correctly
    // followed by (5,2)-(9,2).
    if (j > 1 && !(std::fabs(lines[2 * j - 1].x - lines[2 * j - 2].x) < t1)) return E_FAIL;
  }
  oPlane = plane;
  oLines = lines;
  return S_OK;
}

// The coordinate bound and the spacing of consecutive points, shared by the aligned and offset profiles.
bool ArePointsUsable(const VORListValVORMathPoint2D& iPoints, bool iIncreasingU) {
  const double t0 = GetMelTolerance(MelTolCoordinateBound);
  const double t1 = GetMelTolerance(MelTolLength);
  for (int p = 1; p <= iPoints.Size(); ++p) {
    // The negated comparisons also turn down NaN coordinates, for which each comparison is false.
    if (!(std::fabs(iPoints[p].x) < t0) || !(std::fabs(iPoints[p].y) < t0)) return false;
    if (p > 1 && !(iPoints[p - 1].DistanceTo(iPoints[p]) > t1)) return false;
    if (p > 1 && iIncreasingU && !(iPoints[p].x > iPoints[p - 1].x)) return false;
  }
  return true;
}

// Default numbers 1 to n for the segments; a count of zero or less gives an empty list.
VORRawCollint SequentialIDs(int iSegmentCount) {
  VORRawCollint ids;
  for (int i = 1; i <= iSegmentCount; ++i) ids.Append(i);
  return ids;
}

// The foot of the perpendicular from the 2D origin to the line through two distinct points.
VORMathPoint2D FootFromOrigin(const VORMathPoint2D& iA, const VORMathPoint2D& iB) {
  const VORMathVector2D d = iB - iA;
  // Solves (A + t d) . d = 0 for t, so d must not be null. With A = (-1,2) and B = (3,2), d is
  // (4,0), t is 4 / 16 = 0.25 and the foot is (0,2).
  const double t = -((iA - VORMathPoint2D(0.0, 0.0)) * d) / d.GetSquareNorm();
  return iA + t * d;
}

VORMathVector2D UnitVector(const VORMathPoint2D& iFrom, const VORMathPoint2D& iTo) {
  VORMathVector2D d = iTo - iFrom;
  d.Normalize();
  return d;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------

HRESULT VORPlxSectionProfile::Get2DProfilePoint(int iPosition, VORMathPoint2D& oPoint) const {
  if (iPosition < 1 || iPosition > _points.Size()) return E_FAIL;
  oPoint = _points[iPosition];
  return S_OK;
}

// Flips V and with it the normal, and mirrors the points in v to match, so the profile stays in
// place in space while it is seen from the other side. Point order and segment numbers do not
// change.
void VORPlxSectionProfile::Invert() {
  _plane.Set(_plane.GetOrigin(), _plane.GetFirstDirection(), -_plane.GetSecondDirection());
  for (int p = 1; p <= _points.Size(); ++p) _points.ReplaceAt(p, VORMathPoint2D(_points[p].x, -_points[p].y));
}

HRESULT VORPlxSectionProfile::ReplaceSegmentIDList(const VORRawCollint& iIDs) {
  // n points bound n - 1 segments; a list of another length is refused and the present numbers
  // stay.
  if (iIDs.Size() != _points.Size() - 1) return E_FAIL;
  _segmentIDs = iIDs;
  return S_OK;
}

// Checks nothing and replaces all three members together, so a caller has to validate its points
// first.
void VORPlxSectionProfile::Store(const VORMathPlane& iPlane, const VORListValVORMathPoint2D& iPoints,
                                 const VORRawCollint& iIDs) {
  _plane = iPlane;
  _points = iPoints;
  _segmentIDs = iIDs;
}

// ---------------------------------------------------------------------------------------------------------------

HRESULT VORPlxAlignedSectionProfile::InitializeProfile(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iPoints) {
  // An aligned profile may bend back, so u is not required to increase; the coordinate bound and
  // the spacing still apply.
  if (!ArePointsUsable(iPoints, false)) return E_FAIL;
  Store(iPlane, iPoints, SequentialIDs(iPoints.Size() - 1));
  return S_OK;
}

HRESULT VORPlxAlignedSectionProfile::InitializeProfile(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iPoints,
                                                       const VORRawCollint& iIDs) {
  if (FAILED(InitializeProfile(iPlane, iPoints))) return E_FAIL;
  // Plane and points are already replaced when the numbers are tried, so a failure here does not
  // bring the former profile back.
  return FAILED(SetSegmentIDList(iIDs)) ? E_FAIL : S_OK;
}

HRESULT VORPlxAlignedSectionProfile::InitializeProfileFromLines(const VORMathPlane& iPlane,
                                                                VORListValVORMathPoint2D& ioLines) {
  if (!AreLinesUsable(ioLines)) return E_FAIL;
  const int count = ioLines.Size() / 2;
  VORListValVORMathPoint2D lines = ioLines;
  int e1 = 0, e2 = 0;
  if (count >= 2) {
    if (FAILED(FindCommonEndPoint(lines[1], lines[2], lines[3], lines[4], e1, e2))) return E_FAIL;
    if (e1 == 1) SwapEnds(lines, 1);
    if (e2 == 4) SwapEnds(lines, 2);
  }
  for (int j = 3; j <= count; ++j) {
    if (FAILED(FindCommonEndPoint(lines[2 * j - 3], lines[2 * j - 2], lines[2 * j - 1], lines[2 * j], e1, e2)) ||
        e1 != 2)
      return E_FAIL;
    if (e2 == 4) SwapEnds(lines, j);
  }
  // The caller's list changes from line ends to joined points here, even if the initialization
  // then refuses them.
  ioLines = JoinLines(lines);
  return InitializeProfile(iPlane, ioLines);
}

HRESULT VORPlxAlignedSectionProfile::InitializeProfileFromLines(const VORMathPlane& iPlane,
                                                                VORListValVORMathPoint2D& ioLines,
                                                                const VORRawCollint& iIDs) {
  if (FAILED(InitializeProfileFromLines(iPlane, ioLines))) return E_FAIL;
  return FAILED(SetSegmentIDList(iIDs)) ? E_FAIL : S_OK;
}

VORMathPoint2D VORPlxAlignedSectionProfile::GetSectionPlane_original(int iSegment) const {
  VORMathPoint2D w = _points[1];
  for (int j = 2; j <= iSegment; ++j) {
    const VORMathVector2D d = UnitVector(_points[j], _points[j + 1]);
    const double l = _points[j].DistanceTo(w);
    // Puts the origin as far behind p(j) on the new segment as it was from p(j) before, which
    // unfolds the bend. With points (0,0), (5,0) and (5,3), segment 2 has l = 5 and d = (0,1), so
    // its origin is (5,-5).
    w = _points[j] + (-l) * d;
  }
  return w;
}

VORMathPoint2D VORPlxAlignedSectionProfile::GetSectionPlane_version621401(int iSegment) const {
  const double t1 = GetMelTolerance(MelTolLength);
  VORMathPoint2D w = FootFromOrigin(_points[1], _points[2]);
  for (int j = 2; j <= iSegment; ++j) {
    const VORMathVector2D d = UnitVector(_points[j], _points[j + 1]);
    double l = _points[j].DistanceTo(w);
    // A foot beyond p(j) along the previous segment unfolds backwards.
    if (l > t1 && (_points[j] - _points[j - 1]) * (_points[j] - w) < 0) l = -l;
    // With points (-10,0), (-4,0) and (-4,3) the foot (0,0) lies 4 beyond p(2). The product 6 * -4
    // is negative, so l becomes -4 and the origin for segment 2 goes ahead of the bend, to (-4,4).
    w = _points[j] + (-l) * d;
  }
  return w;
}

HRESULT VORPlxAlignedSectionProfile::GetSectionPlane(int iSegment, VORMathPlane& oPlane, int iDataVersion) {
  // Both origin computations read p(iSegment + 1) without a test of their own, so this check has
  // to come first.
  if (iSegment < 1 || iSegment > _points.Size() - 1) return E_FAIL;
  const VORMathPoint2D w = iDataVersion < VORPlxSectionProfileVersion621401 ? GetSectionPlane_original(iSegment)
                                                                            : GetSectionPlane_version621401(iSegment);
  const VORMathPoint2D a = _points[iSegment], b = _points[iSegment + 1];
  const VORMathVector first = _plane.EvalPoint(b.x, b.y) - _plane.EvalPoint(a.x, a.y);
  VORMathPlane plane;
  // With the segment as first direction and the profile's normal as second, the section plane
  // stands upright on the profile plane along that segment.
  plane.Set(_plane.EvalPoint(w.x, w.y), first, _plane.GetNormal());
  oPlane = plane;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------------------------

HRESULT VORPlxAuxiliarySectionProfile::InitializeProfile(const VORMathPlane& iPlane,
                                                         VORListValVORMathPoint2D& iPoints) {
  VORRawCollint ids;
  ids.Append(1);
  Store(iPlane, iPoints, ids);
  return S_OK;
}

HRESULT VORPlxAuxiliarySectionProfile::InitializeProfileFromLines(const VORMathPlane& iPlane,
                                                                  VORListValVORMathPoint2D& iLines,
                                                                  const VORRawCollint& iIDs) {
  // Exactly one line: its two ends become the points of the profile as they are.
  if (iLines.Size() != 2) return E_FAIL;
  if (FAILED(InitializeProfile(iPlane, iLines))) return E_FAIL;
  return FAILED(SetSegmentIDList(iIDs)) ? E_FAIL : S_OK;
}

HRESULT VORPlxAuxiliarySectionProfile::GetSectionPlane(int iSegment, VORMathPlane& oPlane, int) {
  // A profile without points has no section plane to give.
  if (iSegment != 1 || _points.Size() < 1) return E_FAIL;
  VORMathPlane plane;
  // The first point places the plane, while its direction is that of the profile plane and not of
  // the line between the points.
  plane.Set(_plane.EvalPoint(_points[1].x, _points[1].y), _plane.GetFirstDirection(), _plane.GetNormal());
  oPlane = plane;
  return S_OK;
}

// ---------------------------------------------------------------------------------------------------------------

HRESULT VORPlxOffsetSectionProfile::InitializeProfile(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iPoints) {
  // Demands that u strictly increases, which gives each segment its own stretch of U.
  if (!ArePointsUsable(iPoints, true)) return E_FAIL;
  Store(iPlane, iPoints, SequentialIDs(iPoints.Size() - 1));
  return S_OK;
}

HRESULT VORPlxOffsetSectionProfile::InitializeProfile(const VORMathPlane& iPlane, VORListValVORMathPoint2D& iPoints,
                                                      const VORRawCollint& iIDs) {
  if (FAILED(InitializeProfile(iPlane, iPoints))) return E_FAIL;
  return FAILED(SetSegmentIDList(iIDs)) ? E_FAIL : S_OK;
}

HRESULT VORPlxOffsetSectionProfile::InitializeProfileFromLines(const VORMathPlane& iPlane,
                                                               VORListValVORMathPoint2D& iLines) {
  if (!AreLinesUsable(iLines)) return E_FAIL;
  const VORMathVector2D direction = iLines[2] - iLines[1];
  const double angle = GetMelTolerance(MelTolAngle);
  for (int p = 1; p < iLines.Size(); p += 2)
    if (!direction.IsParallel(iLines[p + 1] - iLines[p], angle)) return E_FAIL;
  VORMathPlane aligned, normalized;
  VORListValVORMathPoint2D alignedLines, normalizedLines;
  if (FAILED(AlignProfileOnLineDirection(direction, iPlane, iLines, aligned, alignedLines))) return E_FAIL;
  if (FAILED(NormalizeProfileDirection(aligned, alignedLines, normalized, normalizedLines))) return E_FAIL;
  // The joined list drops the end of each line but the last: (0,0)-(5,0) and (5,2)-(9,2) become
  // (0,0), (5,2) and (9,2). The v of point i is thus the level of segment i, which GetSectionPlane
  // relies on.
  VORListValVORMathPoint2D staircase = JoinLines(normalizedLines);
  return InitializeProfile(normalized, staircase);
}

HRESULT VORPlxOffsetSectionProfile::InitializeProfileFromLines(const VORMathPlane& iPlane,
                                                               VORListValVORMathPoint2D& iLines,
                                                               const VORRawCollint& iIDs) {
  if (FAILED(InitializeProfileFromLines(iPlane, iLines))) return E_FAIL;
  return FAILED(SetSegmentIDList(iIDs)) ? E_FAIL : S_OK;
}

HRESULT VORPlxOffsetSectionProfile::GetSectionPlane(int iSegment, VORMathPlane& oPlane, int iDataVersion) {
  if (iSegment < 1 || iSegment > _points.Size() - 1) return E_FAIL;
  // From 621401 on the origin is the foot from the 2D origin: u increases, so the cut is level at (0, v_i).
  const double u = iDataVersion < VORPlxSectionProfileVersion621401 ? _points[1].x : 0.0;
  VORMathPlane plane;
  plane.Set(_plane.EvalPoint(u, _points[iSegment].y), _plane.GetFirstDirection(), _plane.GetNormal());
  oPlane = plane;
  return S_OK;
}
