// Sketches as section profiles: the re-framed plane, every second point, the perpendiculars, and the section
// plane of a profile.
#include <memory>

#include "SketchTestSupport.h"
#include "VORIMelPosition3D.h"
#include "VORPlxClippingToolbox.h"

namespace {
// Draws line and polyline sketches in the fixture's document, runs them through two clipping
// toolbox services, and compares the results with values worked out by hand. Section fills the
// plane, the points and the pairs, while PlaneOf fills the plane alone. Both store into the same
// plane member, so a call deletes the plane of the call before, and a test has to check one result
// before it asks for the next.
class SectionProfileFromSketchTest : public SketchTest {
 protected:
  // Both lists are emptied first, so what a test finds in them comes from this call and not from
  // an earlier one.
  HRESULT Section(const VORISpecObject_var& iSketch) {
    points.RemoveAll();
    pairs.clear();
    // Starts at null so that a service which fails without setting it leaves the plane member
    // empty; the EXPECT_FALSE(plane) checks rest on this.
    VORMathPlane* given = nullptr;
    HRESULT rc = VORPlxClippingToolbox::GetGeometriesFromSketchProfile(iSketch, given, points, pairs);
    plane.reset(given);
    return rc;
  }
  // Leaves points and pairs as they were, so after this call they still describe the last Section.
  HRESULT PlaneOf(const VORISpecObject_var& iSketch, int iMode) {
    VORMathPlane* given = nullptr;
    HRESULT rc = VORPlxClippingToolbox::RetrivePlaneFromProfile(iSketch, iMode, given);
    plane.reset(given);
    return rc;
  }
  // The coordinates are x, y pairs, one pair for a vertex; an empty list makes a polyline without
  // points.
  VORISpecObject_var Polyline(const std::vector<double>& iCoords) {
    VORISpecObject_var sketch = Empty();
    VORSkmGeometryFactory::AddPolyline(sketch, iCoords);
    return sketch;
  }
  std::unique_ptr<VORMathPlane> plane;
  VORListValVORMathPoint2D points;
  std::vector<std::pair<VORMathPoint, VORMathVector>> pairs;
};
}  // namespace

TEST_F(SectionProfileFromSketchTest, StaircaseGivesEverySecondPointAndThePerpendiculars) {
  // A staircase drawn from (5, 5) along -V first: the profile plane turns so that its first axis runs down.
  ASSERT_EQ(S_OK, Section(Lines({5, 5, 5, -5, 5, -5, 0, -5, 0, -5, 0, -15})));
  // Fatal on purpose, because the next lines dereference the plane.
  ASSERT_TRUE(plane);
  ExpectPoint3D(VORMathPoint(5, 5, 0), plane->GetOrigin());
  ExpectPoint3D(VORMathPoint(0, -1, 0), VORMathPoint(0, 0, 0) + plane->GetFirstDirection());
  // The list counts from 1. The vertices kept are the first, (5, 5), and the third, (0, -5). Seen
  // from (5, 5) the third lies 10 along the first axis (0, -1) and -5 along the second axis (1,
  // 0), which gives (10, -5).
  ASSERT_EQ(2, points.Size());
  ExpectPoint2D({0, 0}, points[1]);
  ExpectPoint2D({10, -5}, points[2]);
  // Four vertices give four pairs although there are three segments: the last vertex, (0, -15),
  // has no segment of its own and repeats the direction of the third.
  ASSERT_EQ(4u, pairs.size());
  const VORMathPoint expectedPoints[] = {{5, 5, 0}, {5, -5, 0}, {0, -5, 0}, {0, -15, 0}};
  // Each perpendicular is its segment turned a quarter clockwise in the profile plane.
  const VORMathVector expectedDirections[] = {{-1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {-1, 0, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    ExpectPoint3D(expectedPoints[i], pairs[i].first);
    ExpectPoint3D(VORMathPoint(0, 0, 0) + expectedDirections[i], VORMathPoint(0, 0, 0) + pairs[i].second);
  }
}

// Vertices one, three and five are kept: (0, 0), (10, 5) and (-20, 10). The last lies at u = -20,
// below the first at 0, so the list comes back in the opposite order, even though the path starts
// out towards larger u.
TEST_F(SectionProfileFromSketchTest, ProfileRunningTowardsSmallerUIsReversed) {
  ASSERT_EQ(S_OK, Section(Polyline({0, 0, 10, 0, 10, 5, -20, 5, -20, 10})));
  ASSERT_EQ(3, points.Size());
  ExpectPoint2D({-20, 10}, points[1]);
  ExpectPoint2D({10, 5}, points[2]);
  ExpectPoint2D({0, 0}, points[3]);
}

TEST_F(SectionProfileFromSketchTest, BadProfilesAnswerWithoutAPlane) {
  const struct {
    const char* what;
    std::vector<double> coords;
    // S_FALSE is a success code too, so the exact code is compared: E_FAIL stands for lines or
    // polylines that make no profile, S_FALSE for a sketch that is null or holds neither.
    HRESULT expected;
  } cases[] = {
      {"one point", {1, 1}, E_FAIL},
      {"no point", {}, E_FAIL},
      {"a first segment of no length", {0, 0, 0, 0, 1, 0}, E_FAIL},
      {"a later segment of no length", {0, 0, 1, 0, 1, 0}, E_FAIL},
      {"a NaN point", {0, 0, 1, 0, NAN, 1}, E_FAIL},
  };
  for (const auto& c : cases) {
    // Section has to run first in the row, because it replaces the plane and the points checked
    // below it.
    EXPECT_EQ(c.expected, Section(Polyline(c.coords))) << c.what;
    EXPECT_FALSE(plane) << c.what;
    EXPECT_EQ(0, points.Size()) << c.what;
  }
  EXPECT_EQ(S_FALSE, Section(VORISpecObject_var())) << "no sketch, no assertion";
  VORISpecObject_var circle = Empty();
  VORSkmGeometryFactory::AddCircle(circle, 0, 0, 0);
  EXPECT_EQ(S_FALSE, Section(circle)) << "neither lines nor polylines";
  EXPECT_EQ(E_FAIL, Section(Lines({0, 0, 1, 0, 5, 5, 6, 6}))) << "lines that do not touch";
  EXPECT_FALSE(plane);
}

TEST_F(SectionProfileFromSketchTest, SectionPlaneOfAProfile) {
  VORISpecObject_var staircase = Lines({0, 0, 10, 0, 10, 0, 10, 5, 10, 5, 20, 5});
  ASSERT_EQ(S_OK, PlaneOf(staircase, 0));
  // Mode 0: the sketch plane.
  ExpectPoint3D(VORMathPoint(0, 0, 1), VORMathPoint(0, 0, 0) + plane->GetNormal());
  // The normal expected here, (0, -1, 0), is the first segment's direction (1, 0, 0) turned a
  // quarter clockwise in the sketch.
  ASSERT_EQ(S_OK, PlaneOf(staircase, 1));
  ExpectPoint3D(VORMathPoint(0, 0, 0), plane->GetOrigin());
  // Mode 1: across the first step.
  ExpectPoint3D(VORMathPoint(0, -1, 0), VORMathPoint(0, 0, 0) + plane->GetNormal());

  // One line: the plane its single segment gives, along the line and across the sketch.
  ASSERT_EQ(S_OK, PlaneOf(Lines({1, 1, 4, 5}), 1));
  // The line runs by (3, 4), which has length 5, so the first direction is (0.6, 0.8, 0); the
  // second is the sketch normal.
  ASSERT_TRUE(plane);
  ExpectPoint3D(VORMathPoint(1, 1, 0), plane->GetOrigin());
  ExpectPoint3D(VORMathPoint(0.6, 0.8, 0), VORMathPoint(0, 0, 0) + plane->GetFirstDirection());
  ExpectPoint3D(VORMathPoint(0, 0, 1), VORMathPoint(0, 0, 0) + plane->GetSecondDirection());

  EXPECT_EQ(S_FALSE, PlaneOf(VORISpecObject_var(), 1));
  VORISpecObject_var circle = Empty();
  VORSkmGeometryFactory::AddCircle(circle, 0, 0, 1);
  EXPECT_EQ(S_FALSE, PlaneOf(circle, 1));
  EXPECT_FALSE(plane);
  {
    // The capture lives in its own block, so the former log sinks are back before the checks that
    // follow.
    VORLogCapture log;
    // Section answers E_FAIL for these same lines; in mode 1 the lack of points surfaces as
    // E_UNEXPECTED together with a logged assertion.
    EXPECT_EQ(E_UNEXPECTED, PlaneOf(Lines({0, 0, 1, 0, 5, 5, 6, 6}), 1)) << "no section points";
    EXPECT_TRUE(log.Saw("ON POINTER"));
  }
  EXPECT_FALSE(plane);
  // This also adds a fourth line to the staircase, so it has to come after the checks that use
  // that sketch.
  VORISpecObject_var line(VORSkmGeometryFactory::AddLine(staircase, 0, 0, 1, 1));
  EXPECT_EQ(E_FAIL, PlaneOf(line, 0)) << "no 3D position";
}
