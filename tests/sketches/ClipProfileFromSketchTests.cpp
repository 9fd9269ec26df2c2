// Sketches as clip profiles: circles, polylines and chained lines, and what they answer when they cannot serve.
#include <memory>

#include "SketchTestSupport.h"
#include "VORPlxClippingToolbox.h"

namespace {
class ClipProfileFromSketchTest : public SketchTest {
 protected:
  // Both results are reset on each call, so a test reads the answer of the last call alone. The
  // plane comes back as a raw pointer that the caller owns. A null one clears the plane kept from
  // before.
  HRESULT Outline(const VORISpecObject_var& iSketch) {
    points.clear();
    VORMathPlane* given = nullptr;
    HRESULT rc = VORPlxClippingToolbox::GetGeometriesFromSketchClippingProfile(iSketch, given, points);
    plane.reset(given);
    return rc;
  }
  std::unique_ptr<VORMathPlane> plane;
  std::vector<VORMathPoint2D> points;
};

void ExpectPoints(const std::vector<VORMathPoint2D>& iExpected, const std::vector<VORMathPoint2D>& iActual) {
  ASSERT_EQ(iExpected.size(), iActual.size());
  for (std::size_t i = 0; i < iExpected.size(); ++i) ExpectPoint2D(iExpected[i], iActual[i]);
}
}  // namespace

TEST_F(ClipProfileFromSketchTest, CircleGivesItsCentreAndAPointOfIt) {
  const VORMathPlane onYZ(VORMathPoint(5, 0, 0), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
  VORISpecObject_var sketch = Empty(onYZ);
  VORSkmGeometryFactory::AddCircle(sketch, 10, 20, 5);
  ASSERT_EQ(S_OK, Outline(sketch));
  // The second point lies on the circle at one radius along U: (10 + 5, 20). The radius is
  // therefore the distance between the two points.
  ExpectPoints({{10, 20}, {15, 20}}, points);
  ASSERT_TRUE(plane);
  ExpectPoint3D(VORMathPoint(5, 0, 0), plane->GetOrigin());
  // The normal is U x V = (0, 1, 0) x (0, 0, 1) = (1, 0, 0). Adding it to the zero point lets the
  // point helper compare a vector.
  ExpectPoint3D(VORMathPoint(1, 0, 0), VORMathPoint(0, 0, 0) + plane->GetNormal());
}

TEST_F(ClipProfileFromSketchTest, PolylineGivesItsPointsAndLinesTheirChain) {
  VORISpecObject_var polyline = Empty();
  VORSkmGeometryFactory::AddPolyline(polyline, {0, 0, 4, 0, 4, 3});
  ASSERT_EQ(S_OK, Outline(polyline));
  ExpectPoints({{0, 0}, {4, 0}, {4, 3}}, points);

  // The second line attaches by its second end and is walked backwards.
  ASSERT_EQ(S_OK, Outline(Lines({0, 0, 10, 0, 10, 10, 10, 0, 0, 10, 10, 10})));
  ExpectPoints({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, points);

  // Each pass takes the first line of the list that touches the chain, at its head or its tail.
  ASSERT_EQ(S_OK, Outline(Lines({0, 0, 10, 0, 10, 0, 10, 10, 0, 0, 0, 10, 10, 10, 0, 10})));
  ExpectPoints({{0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}, points);
}

TEST_F(ClipProfileFromSketchTest, UnusableSketchesAnswerTheirCodes) {
  const struct {
    const char* what;
    std::vector<double> lines;
    HRESULT expected;
  } cases[] = {
      {"no geometry", {}, E_FAIL},
      {"one line", {0, 0, 1, 0}, E_FAIL},
      {"lines that do not touch", {0, 0, 1, 0, 2, 0, 3, 0}, E_FAIL},
      {"a NaN end", {0, 0, 1, 0, 1, 0, NAN, 2}, E_FAIL},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, Outline(Lines(c.lines))) << c.what;
    EXPECT_TRUE(plane) << c.what << ": the plane is handed out before the geometry is read";
    EXPECT_TRUE(points.empty()) << c.what;
  }
  // The circle does not make up for the missing second line, nor is it used as a circle profile
  // once a line is present.
  VORISpecObject_var mixed = Lines({0, 0, 1, 0});
  VORSkmGeometryFactory::AddCircle(mixed, 0, 0, 1);
  EXPECT_EQ(E_FAIL, Outline(mixed)) << "a circle among lines: one line only";
  VORISpecObject_var point = Empty();
  VORSkmGeometryFactory::AddPoint(point, 1, 1);
  EXPECT_EQ(E_FAIL, Outline(point));
  VORISpecObject_var nanCircle = Empty();
  VORSkmGeometryFactory::AddCircle(nanCircle, 0, 0, NAN);
  EXPECT_EQ(E_FAIL, Outline(nanCircle)) << "an outline point that is not a number";
}

TEST_F(ClipProfileFromSketchTest, MissingOrUnreadableSketchesAssert) {
  {
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, Outline(VORISpecObject_var()));
    EXPECT_TRUE(log.Saw("NULL handler"));
  }
  EXPECT_FALSE(plane);
  // A line is a valid object but no sketch, so the answer is E_FAIL, not the E_UNEXPECTED of a
  // null handler.
  VORISpecObject_var notSketch(VORSkmGeometryFactory::AddLine(Empty(), 0, 0, 1, 1));
  EXPECT_EQ(E_FAIL, Outline(notSketch));

  VORISpecObject_var sketch = Lines({0, 0, 1, 0, 1, 0, 1, 1});
  VORSpecFaults::FailReads(sketch, "Geometry");
  {
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, Outline(sketch));
    EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  }
  EXPECT_TRUE(plane);
  // The first fault must be cleared, or the next E_UNEXPECTED could still come from the geometry
  // instead of the axis.
  VORSpecFaults::Clear();
  VORBaseUnknown_var axis;
  VORMelAttrAccessToolbox::GetSpecObject(sketch, "AbsoluteAxis", axis);
  VORSpecFaults::FailReads(axis, "Origin");
  {
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, Outline(sketch)) << "unreadable axis";
  }
  // The plane depends on the axis, so this failure comes before anything is handed out, unlike the
  // unreadable geometry above.
  EXPECT_FALSE(plane);
}
