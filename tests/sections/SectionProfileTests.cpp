// Section profiles: building from points and from lines, the unfolding of aligned profiles, offset staircases
// and the auxiliary single cut.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "VORMelTolerances.h"
#include "VORPlxSectionProfile.h"

namespace {
// A profile plane off the axes, so that no component hides another: U = +y, V = +z, N = +x.
const VORMathPlane kPlane(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
// The cases below show both limits to be strict: a coordinate must stay under kT0 in absolute
// value, and neighbouring points must lie more than kT1 apart. A value exactly on either limit is
// refused.
constexpr double kT0 = VORMelTolerances::kCoordinateBound;
constexpr double kT1 = VORMelTolerances::kLength;

// The tolerance is absolute and applied per component. EXPECT rather than ASSERT lets one failure
// report all three components.
void ExpectPoint(const VORMathPoint& iExpected, const VORMathPoint& iActual, const char* iWhat = "") {
  EXPECT_NEAR(iExpected.x, iActual.x, 1e-9) << iWhat;
  EXPECT_NEAR(iExpected.y, iActual.y, 1e-9) << iWhat;
  EXPECT_NEAR(iExpected.z, iActual.z, 1e-9) << iWhat;
}
void ExpectVector(const VORMathVector& iExpected, const VORMathVector& iActual, const char* iWhat = "") {
  EXPECT_NEAR(iExpected.x, iActual.x, 1e-9) << iWhat;
  EXPECT_NEAR(iExpected.y, iActual.y, 1e-9) << iWhat;
  EXPECT_NEAR(iExpected.z, iActual.z, 1e-9) << iWhat;
}
// The count is compared first so that the 1-based loop never reads past either list. A failed
// ASSERT leaves only this helper: the calling test goes on, with the failure recorded.
void ExpectPoints(const VORListValVORMathPoint2D& iExpected, const VORPlxSectionProfile& iProfile) {
  ASSERT_EQ(iExpected.Size(), iProfile.Get2DProfileCount());
  for (int p = 1; p <= iExpected.Size(); ++p) {
    VORMathPoint2D point;
    ASSERT_EQ(S_OK, iProfile.Get2DProfilePoint(p, point));
    EXPECT_NEAR(iExpected[p].x, point.x, 1e-9) << "point " << p;
    EXPECT_NEAR(iExpected[p].y, point.y, 1e-9) << "point " << p;
  }
}
VORRawCollint Ids(std::initializer_list<int> iIds) {
  VORRawCollint ids;
  for (int id : iIds) ids.Append(id);
  return ids;
}
// Copies the 1-based list into a standard vector, which gtest can both compare and print element
// by element.
std::vector<int> ToVector(const VORRawCollint& iIds) {
  std::vector<int> out;
  for (int i = 1; i <= iIds.Size(); ++i) out.push_back(iIds[i]);
  return out;
}
}  // namespace

TEST(SectionProfile, PointAccessIsOneBasedAndLeavesTheOutputOnFailure) {
  VORPlxAlignedSectionProfile profile;
  VORListValVORMathPoint2D points{{0, 0}, {10, 0}, {10, 10}};
  ASSERT_EQ(S_OK, profile.InitializeProfile(kPlane, points));
  EXPECT_EQ(3, profile.Get2DProfileCount());
  // No ids were given, so the segments are numbered from 1. Three points bound two segments, hence
  // 1 and 2.
  EXPECT_EQ((std::vector<int>{1, 2}), ToVector(profile.GetSegmentIDList()));
  // With three points the valid range is 1 to 3, so 0 and 4 are its nearest misses. The output
  // starts at (7, 7), a value not in the profile, so any write on failure would show.
  for (int bad : {0, 4, -1}) {
    VORMathPoint2D out(7, 7);
    EXPECT_EQ(E_FAIL, profile.Get2DProfilePoint(bad, out)) << bad;
    EXPECT_EQ(VORMathPoint2D(7, 7), out) << bad;
  }
  ExpectPoint(kPlane.GetOrigin(), profile.Get2DProfilePlane().GetOrigin());
}

struct PointsCase {
  const char* name;
  bool offset;  // else aligned
  VORListValVORMathPoint2D points;
  HRESULT expected;
};

// Both classes share the bound and spacing rules. Only the offset one also needs u to grow
// strictly from point to point: u = 0, 10, 5 passes as aligned and fails as offset, and so does a
// repeated u = 10.
TEST(SectionProfile, InitializeProfileChecksBoundSpacingAndOrder) {
  const PointsCase cases[] = {
      {"aligned ok", false, {{0, 0}, {10, 0}, {10, 10}}, S_OK},
      {"aligned u at t0", false, {{0, 0}, {kT0, 0}}, E_FAIL},
      {"aligned v at -t0", false, {{0, 0}, {1, -kT0}}, E_FAIL},
      {"aligned just below t0", false, {{0, 0}, {kT0 * (1 - 1e-12), 0}}, S_OK},
      {"aligned points t1 apart", false, {{0, 0}, {kT1, 0}}, E_FAIL},
      {"aligned points just over t1 apart", false, {{0, 0}, {kT1 * 1.5, 0}}, S_OK},
      {"aligned may turn back in u", false, {{0, 0}, {10, 0}, {5, 5}}, S_OK},
      {"offset increasing", true, {{0, 0}, {10, 5}, {20, 5}}, S_OK},
      {"offset u repeats", true, {{0, 0}, {10, 0}, {10, 10}}, E_FAIL},
      {"offset u goes back", true, {{0, 0}, {10, 0}, {5, 5}}, E_FAIL},
      {"offset u at t0", true, {{0, 0}, {kT0, 0}}, E_FAIL},
  };
  for (const PointsCase& c : cases) {
    VORPlxAlignedSectionProfile aligned;
    VORPlxOffsetSectionProfile offset;
    // Casting one branch to the base reference gives both branches a common type, so the result
    // refers to the object itself and no sliced copy is made. The calls below then run on the
    // chosen class.
    VORPlxSectionProfile& profile = c.offset ? static_cast<VORPlxSectionProfile&>(offset) : aligned;
    VORListValVORMathPoint2D points = c.points;
    EXPECT_EQ(c.expected, profile.InitializeProfile(kPlane, points)) << c.name;
    // A refused profile keeps what it had: nothing.
    EXPECT_EQ(c.expected == S_OK ? c.points.Size() : 0, profile.Get2DProfileCount()) << c.name;
    // One id per segment: n points give n - 1 ids, while a refused list leaves none rather than
    // -1.
    EXPECT_EQ(c.expected == S_OK ? c.points.Size() - 1 : 0, profile.GetSegmentIDList().Size()) << c.name;
  }
}

TEST(SectionProfile, RefusedIdsLeaveTheProfileStoredWithDefaultIds) {
  VORPlxAlignedSectionProfile profile;
  VORListValVORMathPoint2D points{{0, 0}, {10, 0}, {10, 10}, {20, 10}};
  // Three segments need three ids. The points are accepted before the ids are judged, so E_FAIL
  // here does not mean an empty profile: all four points stay, numbered 1 to 3. A caller must not
  // read the failure as "nothing changed".
  EXPECT_EQ(E_FAIL, profile.InitializeProfile(kPlane, points, Ids({7, 8})));
  EXPECT_EQ(4, profile.Get2DProfileCount());
  EXPECT_EQ((std::vector<int>{1, 2, 3}), ToVector(profile.GetSegmentIDList()));

  EXPECT_EQ(S_OK, profile.InitializeProfile(kPlane, points, Ids({7, 8, 9})));
  EXPECT_EQ((std::vector<int>{7, 8, 9}), ToVector(profile.GetSegmentIDList()));

  VORPlxOffsetSectionProfile offset;
  VORListValVORMathPoint2D stair{{0, 0}, {10, 5}};
  // An empty id list is not the same as leaving the argument out. It counts as zero ids for one
  // segment and is refused, where the omitted argument gives default ids.
  EXPECT_EQ(E_FAIL, offset.InitializeProfile(kPlane, stair, Ids({})));
  EXPECT_EQ(S_OK, offset.InitializeProfile(kPlane, stair, Ids({42})));
  EXPECT_EQ((std::vector<int>{42}), ToVector(offset.GetSegmentIDList()));
}

// Each line takes two consecutive entries of lines, start then end. The polyline is the expected
// chain, with every shared end listed once, so n lines give n + 1 points.
struct AlignedLinesCase {
  const char* name;
  VORListValVORMathPoint2D lines;
  HRESULT expected;
  VORListValVORMathPoint2D polyline;
};

TEST(SectionProfile, AlignedLinesAreOrientedAndJoined) {
  const AlignedLinesCase cases[] = {
      {"second reversed", {{0, 0}, {10, 0}, {20, 5}, {10, 0}}, S_OK, {{0, 0}, {10, 0}, {20, 5}}},
      {"first reversed", {{10, 0}, {0, 0}, {10, 0}, {20, 5}}, S_OK, {{0, 0}, {10, 0}, {20, 5}}},
      {"both reversed, three lines",
       {{10, 0}, {0, 0}, {20, 5}, {10, 0}, {20, 5}, {30, 0}},
       S_OK,
       {{0, 0}, {10, 0}, {20, 5}, {30, 0}}},
      {"single line", {{0, 0}, {10, 0}}, S_OK, {{0, 0}, {10, 0}}},
      {"lines that do not touch", {{0, 0}, {10, 0}, {11, 0}, {20, 5}}, E_FAIL, {}},
      {"third line off the second's end", {{0, 0}, {10, 0}, {10, 0}, {20, 5}, {0, 0}, {-5, 5}}, E_FAIL, {}},
      {"odd count", {{0, 0}, {10, 0}, {20, 5}}, E_FAIL, {}},
      {"empty", {}, E_FAIL, {}},
      {"degenerate line", {{0, 0}, {10, 0}, {10, 0}, {10, kT1}}, E_FAIL, {}},
  };
  for (const AlignedLinesCase& c : cases) {
    VORPlxAlignedSectionProfile profile;
    VORListValVORMathPoint2D lines = c.lines;
    ASSERT_EQ(c.expected, profile.InitializeProfileFromLines(kPlane, lines)) << c.name;
    if (c.expected != S_OK) {
      EXPECT_EQ(0, profile.Get2DProfileCount()) << c.name;
      continue;
    }
    ExpectPoints(c.polyline, profile);
    // The caller's list is reordered and shortened in place.
    EXPECT_EQ(c.polyline.Size(), lines.Size()) << c.name;
  }
  VORPlxAlignedSectionProfile profile;
  VORListValVORMathPoint2D lines{{0, 0}, {10, 0}, {20, 5}, {10, 0}};
  // Two lines make two segments, so three ids are one too many.
  EXPECT_EQ(E_FAIL, profile.InitializeProfileFromLines(kPlane, lines, Ids({1, 2, 3})));
  // The list is filled again because the call works on it in place. If it had already been
  // shortened to three points, the next call would refuse it for its odd count and never reach the
  // ids.
  lines = {{0, 0}, {10, 0}, {20, 5}, {10, 0}};
  EXPECT_EQ(S_OK, profile.InitializeProfileFromLines(kPlane, lines, Ids({5, 6})));
  EXPECT_EQ((std::vector<int>{5, 6}), ToVector(profile.GetSegmentIDList()));
}

TEST(SectionProfile, AlignedSectionPlanesUnfoldTheSegments) {
  VORPlxAlignedSectionProfile profile;
  VORListValVORMathPoint2D points{{0, 0}, {10, 0}, {10, 10}};
  ASSERT_EQ(S_OK, profile.InitializeProfile(kPlane, points));
  // The first line runs through the plane's origin and starts there, so the foot from the origin
  // is p1 itself. The constructions on both sides of the version threshold therefore have to
  // agree.
  for (int version : {0, VORPlxSectionProfileVersion621401 - 1, VORPlxSectionProfileVersion621401}) {
    VORMathPlane plane;
    ASSERT_EQ(S_OK, profile.GetSectionPlane(2, plane, version));
    // The section plane's origin is set back along the segment by the length already unfolded.
    // Segment 1 is 10 long and segment 2 runs along +V from (10, 0), so the origin is (10, 0 -
    // 10). Point p2 thus has abscissa 10 in the plane of segment 2, just as it has in that of
    // segment 1.
    ExpectPoint(kPlane.EvalPoint(10, -10), plane.GetOrigin(), "segment 2 origin");
    ExpectVector(kPlane.GetSecondDirection(), plane.GetFirstDirection(), "along segment 2");
    ExpectVector(kPlane.GetNormal(), plane.GetSecondDirection(), "profile normal");
    ASSERT_EQ(S_OK, profile.GetSectionPlane(1, plane, version));
    ExpectPoint(kPlane.EvalPoint(0, 0), plane.GetOrigin(), "segment 1 origin");
  }
  // Three points give segments 1 and 2, so 0 and 3 are just outside. The plane is preset to (9, 9,
  // 9) to show that a refusal does not write to it.
  for (int bad : {0, 3}) {
    VORMathPlane plane(VORMathPoint(9, 9, 9), VORMathVector(0, 0, 1));
    EXPECT_EQ(E_FAIL, profile.GetSectionPlane(bad, plane, 0)) << bad;
    ExpectPoint(VORMathPoint(9, 9, 9), plane.GetOrigin());
  }
}

TEST(SectionProfile, AlignedVersionsDifferWhenTheFirstLineMissesTheOrigin) {
  // p1 = (5, 3): the older construction starts at p1, the newer at the foot from the origin, (0, 3).
  VORPlxAlignedSectionProfile profile;
  VORListValVORMathPoint2D points{{5, 3}, {15, 3}, {15, 13}};
  ASSERT_EQ(S_OK, profile.InitializeProfile(kPlane, points));
  VORMathPlane original, current;
  ASSERT_EQ(S_OK, profile.GetSectionPlane(1, original, VORPlxSectionProfileVersion621401 - 1));
  ASSERT_EQ(S_OK, profile.GetSectionPlane(1, current, VORPlxSectionProfileVersion621401));
  ExpectPoint(kPlane.EvalPoint(5, 3), original.GetOrigin());
  ExpectPoint(kPlane.EvalPoint(0, 3), current.GetOrigin());
  // Segment 2: p2 stands the unfolded length before it (10 and 15) along the segment.
  ASSERT_EQ(S_OK, profile.GetSectionPlane(2, original, 0));
  ASSERT_EQ(S_OK, profile.GetSectionPlane(2, current, VORPlxSectionProfileVersion621401));
  // Segment 2 runs along +V from p2 = (15, 3). The older construction counts 10 from p1, giving v
  // = 3 - 10 = -7. The newer counts 15 from the foot (0, 3), giving v = 3 - 15 = -12.
  ExpectPoint(kPlane.EvalPoint(15, -7), original.GetOrigin());
  ExpectPoint(kPlane.EvalPoint(15, -12), current.GetOrigin());

  // A foot beyond p2 unfolds backwards in the newer construction: p2 stays 15 behind the plane's origin.
  VORListValVORMathPoint2D behind{{-20, 3}, {-15, 3}, {-15, 13}};
  // Initialising a second time replaces the earlier points, so one object can serve both layouts.
  ASSERT_EQ(S_OK, profile.InitializeProfile(kPlane, behind));
  ASSERT_EQ(S_OK, profile.GetSectionPlane(2, current, VORPlxSectionProfileVersion621401));
  // The length is signed along the first segment. From the foot (0, 3) to p2 = (-15, 3) it is -15,
  // so v = 3 - (-15) = 18. An unsigned distance would give -12 instead.
  ExpectPoint(kPlane.EvalPoint(-15, 18), current.GetOrigin());
}

// The staircase is written in the coordinates of the stored plane, not of kPlane. When reversed is
// set, both in-plane axes of the stored plane are opposite to those of kPlane.
struct OffsetLinesCase {
  const char* name;
  VORListValVORMathPoint2D lines;
  HRESULT expected;
  VORListValVORMathPoint2D staircase;
  bool reversed;
};

TEST(SectionProfile, OffsetLinesBecomeAStaircase) {
  const OffsetLinesCase cases[] = {
      {"forward", {{0, 0}, {10, 0}, {10, 5}, {20, 5}}, S_OK, {{0, 0}, {10, 5}, {20, 5}}, false},
      {"backward", {{10, 0}, {20, 0}, {0, 5}, {10, 5}}, S_OK, {{-20, 0}, {-10, -5}, {0, -5}}, true},
      {"one line reversed", {{10, 0}, {0, 0}, {10, 5}, {20, 5}}, S_OK, {{0, 0}, {10, 5}, {20, 5}}, false},
      {"single line", {{0, 2}, {10, 2}}, S_OK, {{0, 2}, {10, 2}}, false},
      {"not parallel", {{0, 0}, {10, 0}, {10, 5}, {20, 8}}, E_FAIL, {}, false},
      {"gap over t1", {{0, 0}, {10, 0}, {10 + 1.5 * kT1, 5}, {20, 5}}, E_FAIL, {}, false},
      {"overlap", {{0, 0}, {10, 0}, {5, 5}, {20, 5}}, E_FAIL, {}, false},
      {"odd count", {{0, 0}, {10, 0}, {10, 5}}, E_FAIL, {}, false},
  };
  for (const OffsetLinesCase& c : cases) {
    VORPlxOffsetSectionProfile profile;
    VORListValVORMathPoint2D lines = c.lines;
    ASSERT_EQ(c.expected, profile.InitializeProfileFromLines(kPlane, lines)) << c.name;
    EXPECT_EQ(c.lines, lines) << c.name << ": the caller's list stays";
    if (c.expected != S_OK) {
      EXPECT_EQ(0, profile.Get2DProfileCount()) << c.name;
      continue;
    }
    ExpectPoints(c.staircase, profile);
    const VORMathPlane stored = profile.Get2DProfilePlane();
    // Negating both axes is a half turn about the normal, so the normal keeps its sign in either
    // case. Flipping just one axis would turn the plane over.
    const double s = c.reversed ? -1.0 : 1.0;
    ExpectVector(s * kPlane.GetFirstDirection(), stored.GetFirstDirection(), c.name);
    ExpectVector(s * kPlane.GetSecondDirection(), stored.GetSecondDirection(), c.name);
    ExpectVector(kPlane.GetNormal(), stored.GetNormal(), c.name);
  }
}

TEST(SectionProfile, OffsetLinesAlongAnotherDirectionKeepTheir3DPositions) {
  // Lines along (1, 1): the stored plane's U runs along them and every 3D end stays put.
  VORPlxOffsetSectionProfile profile;
  // Both (10, 10) and (12, 8) project to 20 / sqrt(2) along (1, 1), so the lines meet without gap
  // or overlap. The step (2, -2) between them is purely across.
  VORListValVORMathPoint2D lines{{0, 0}, {10, 10}, {12, 8}, {22, 18}};
  ASSERT_EQ(S_OK, profile.InitializeProfileFromLines(kPlane, lines));
  const VORMathPlane stored = profile.Get2DProfilePlane();
  const double r = 1.0 / std::sqrt(2.0);
  ExpectVector(r * kPlane.GetFirstDirection() + r * kPlane.GetSecondDirection(), stored.GetFirstDirection());
  ASSERT_EQ(3, profile.Get2DProfileCount());
  const VORMathPoint2D expected[] = {{0, 0}, {12, 8}, {22, 18}};
  for (int p = 1; p <= 3; ++p) {
    VORMathPoint2D q;
    ASSERT_EQ(S_OK, profile.Get2DProfilePoint(p, q));
    // The stored 2D values belong to a turned frame, so the two sides are compared in 3D, each
    // evaluated in its own plane.
    ExpectPoint(kPlane.EvalPoint(expected[p - 1].x, expected[p - 1].y), stored.EvalPoint(q.x, q.y));
  }
}

TEST(SectionProfile, OffsetSectionPlanesStandAtEachStep) {
  VORPlxOffsetSectionProfile profile;
  VORListValVORMathPoint2D lines{{0, 0}, {10, 0}, {10, 5}, {20, 5}};
  ASSERT_EQ(S_OK, profile.InitializeProfileFromLines(kPlane, lines));
  for (int version : {0, VORPlxSectionProfileVersion621401}) {
    VORMathPlane plane;
    ASSERT_EQ(S_OK, profile.GetSectionPlane(1, plane, version));
    ExpectPoint(kPlane.EvalPoint(0, 0), plane.GetOrigin());
    ASSERT_EQ(S_OK, profile.GetSectionPlane(2, plane, version));
    // The origin takes v from the step, here 5, but not u from the step's start at 10. All cuts
    // thus share one origin along the lines, and abscissas need no shift between segments.
    ExpectPoint(kPlane.EvalPoint(0, 5), plane.GetOrigin());
    ExpectVector(kPlane.GetFirstDirection(), plane.GetFirstDirection());
    ExpectVector(kPlane.GetNormal(), plane.GetSecondDirection());
    EXPECT_EQ(E_FAIL, profile.GetSectionPlane(3, plane, version));
  }
  // With u1 off zero the two constructions part.
  VORListValVORMathPoint2D stair{{4, 0}, {10, 5}, {20, 5}};
  ASSERT_EQ(S_OK, profile.InitializeProfile(kPlane, stair));
  VORMathPlane original, current;
  ASSERT_EQ(S_OK, profile.GetSectionPlane(2, original, VORPlxSectionProfileVersion621401 - 1));
  ASSERT_EQ(S_OK, profile.GetSectionPlane(2, current, VORPlxSectionProfileVersion621401));
  // The older construction takes u from the first point, 4, and the newer takes u = 0. Both take v
  // = 5 from segment 2.
  ExpectPoint(kPlane.EvalPoint(4, 5), original.GetOrigin());
  ExpectPoint(kPlane.EvalPoint(0, 5), current.GetOrigin());
}

TEST(SectionProfile, AuxiliaryHasASingleCut) {
  VORPlxAuxiliarySectionProfile profile;
  VORMathPlane plane;
  // Never initialised: no point, so no cut to answer.
  EXPECT_EQ(E_FAIL, profile.GetSectionPlane(1, plane, 0));

  VORListValVORMathPoint2D four{{0, 0}, {10, 0}, {10, 5}, {20, 5}};
  // Two lines are refused even though the single id would fit a single cut: the line count is a
  // condition of its own.
  EXPECT_EQ(E_FAIL, profile.InitializeProfileFromLines(kPlane, four, Ids({1})));
  VORListValVORMathPoint2D line{{3, 4}, {10, 4}};
  EXPECT_EQ(E_FAIL, profile.InitializeProfileFromLines(kPlane, line, Ids({1, 2})));
  ASSERT_EQ(S_OK, profile.InitializeProfileFromLines(kPlane, line, Ids({9})));
  EXPECT_EQ((std::vector<int>{9}), ToVector(profile.GetSegmentIDList()));
  ASSERT_EQ(S_OK, profile.GetSectionPlane(1, plane, 0));
  // The origin is the line's own first point (3, 4), not a foot or a point at u = 0 as in the
  // other two classes.
  ExpectPoint(kPlane.EvalPoint(3, 4), plane.GetOrigin());
  ExpectVector(kPlane.GetFirstDirection(), plane.GetFirstDirection());
  ExpectVector(kPlane.GetNormal(), plane.GetSecondDirection());
  EXPECT_EQ(E_FAIL, profile.GetSectionPlane(2, plane, 0));
  EXPECT_EQ(E_FAIL, profile.GetSectionPlane(0, plane, 0));
}

TEST(SectionProfile, InvertFlipsTheNormalAndKeepsThe3DPolyline) {
  VORPlxAlignedSectionProfile profile;
  // The last two points have both coordinates off zero, so a wrong sign on either one would move
  // them in 3D.
  VORListValVORMathPoint2D points{{0, 0}, {10, 3}, {10, 10}};
  ASSERT_EQ(S_OK, profile.InitializeProfile(kPlane, points, Ids({4, 5})));
  const VORPlxAlignedSectionProfile before = profile;
  profile.Invert();
  const VORMathPlane inverted = profile.Get2DProfilePlane();
  ExpectVector(-1.0 * kPlane.GetNormal(), inverted.GetNormal());
  for (int p = 1; p <= 3; ++p) {
    VORMathPoint2D q;
    ASSERT_EQ(S_OK, profile.Get2DProfilePoint(p, q));
    // Inverting changes the plane and the 2D points together. Neither may be compared alone: only
    // the point evaluated in the inverted plane has to match the old position.
    ExpectPoint(kPlane.EvalPoint(points[p].x, points[p].y), inverted.EvalPoint(q.x, q.y));
  }
  EXPECT_EQ((std::vector<int>{4, 5}), ToVector(profile.GetSegmentIDList()));
  profile.Invert();
  // A second inversion restores the 2D points and the plane, so Invert is its own inverse.
  ExpectPoints(points, profile);
  ExpectVector(kPlane.GetSecondDirection(), profile.Get2DProfilePlane().GetSecondDirection());
  // The copy kept the state from before.
  ExpectPoints(points, before);
  ExpectVector(kPlane.GetNormal(), before.Get2DProfilePlane().GetNormal());
}
