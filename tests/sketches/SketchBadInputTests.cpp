// Sketches holding anything: every profile service answers its code, hands out no plane that is not a number and
// reads nothing outside a list.
#include <functional>
#include <memory>

#include "SketchTestSupport.h"
#include "VORMelProfileToolbox.h"
#include "VORPlxClippingToolbox.h"

namespace {
// Builds one sketch for each row of a table of degenerate geometry and passes it through the
// clipping, section, plane, placement, line descriptor and validity services. The table fixes the
// return codes of the first two. The others are held to general rules, such as a plane being
// handed out exactly when the code is S_OK. IsFinite accepts a plane if its origin and both
// directions are finite, and it is applied to the planes that come back.
bool IsFinite(const VORMathPlane& iPlane) {
  return iPlane.GetOrigin().IsFinite() && iPlane.GetFirstDirection().IsFinite() &&
         iPlane.GetSecondDirection().IsFinite();
}

class SketchBadInputTest : public SketchTest {};
}  // namespace

TEST_F(SketchBadInputTest, EveryServiceAnswersItsCodeWithoutANaNPlane) {
  typedef std::function<void(VORBaseUnknown*)> Fill;
  // Returns a function that draws the lines later. The coordinates are captured by value because
  // the list passed in is gone by the time the row is run.
  auto lines = [](std::vector<double> iCoords) {
    return [iCoords](VORBaseUnknown* iSketch) {
      // Takes four numbers for a line and drops an incomplete rest. Adding 3 to the index, instead
      // of subtracting from the unsigned size, keeps an empty list from wrapping around.
      for (std::size_t i = 0; i + 3 < iCoords.size(); i += 4)
        VORSkmGeometryFactory::AddLine(iSketch, iCoords[i], iCoords[i + 1], iCoords[i + 2], iCoords[i + 3]);
    };
  };
  const struct {
    const char* what;
    Fill fill;
    // The two services differ on the same sketch: a zero-length line ahead of a good one still
    // clips (S_OK) but makes no section (E_FAIL), and a circle clips but is no section profile
    // (S_FALSE).
    HRESULT clip, section;
    // Defaults to false, so only the row that needs a broken sketch axis has to name it.
    bool nanAxis = false;
  } cases[] = {
      {"no geometry", [](VORBaseUnknown*) {}, E_FAIL, S_FALSE},
      {"one line", lines({0, 0, 5, 0}), E_FAIL, S_OK},
      {"lines that do not touch", lines({0, 0, 5, 0, 7, 0, 9, 0}), E_FAIL, E_FAIL},
      {"a zero-length line alone", lines({1, 1, 1, 1}), E_FAIL, E_FAIL},
      {"a zero-length line first", lines({0, 0, 0, 0, 0, 0, 5, 0}), S_OK, E_FAIL},
      {"a zero-length line inside", lines({0, 0, 5, 0, 5, 0, 5, 0}), S_OK, E_FAIL},
      {"NaN coordinates", lines({0, 0, 5, 0, 5, 0, NAN, NAN}), E_FAIL, E_FAIL},
      {"infinite coordinates", lines({0, 0, INFINITY, 0, INFINITY, 0, 5, 5}), E_FAIL, E_FAIL},
      // One unit across is lost at 1e300: the perpendicular there has no length.
      {"a corner too far out for its perpendicular", lines({0, 0, 10, 0, 10, 0, 1e300, 0, 1e300, 0, 1e300, 10}),
       S_OK, E_FAIL},
      {"a circle of radius 0", [](VORBaseUnknown* iSketch) { VORSkmGeometryFactory::AddCircle(iSketch, 1, 1, 0); },
       S_OK, S_FALSE},
      {"a polyline of one point", [](VORBaseUnknown* iSketch) { VORSkmGeometryFactory::AddPolyline(iSketch, {1, 1}); },
       S_OK, E_FAIL},
      {"a polyline without points", [](VORBaseUnknown* iSketch) { VORSkmGeometryFactory::AddPolyline(iSketch, {}); },
       E_FAIL, E_FAIL},
      {"circles and lines",
       [&](VORBaseUnknown* iSketch) {
         // The lines form an open path and the circle lies apart from it; both services still
         // answer S_OK.
         lines({0, 0, 5, 0, 5, 0, 5, 5})(iSketch);
         VORSkmGeometryFactory::AddCircle(iSketch, 9, 9, 1);
       },
       S_OK, S_OK},
      {"points only", [](VORBaseUnknown* iSketch) { VORSkmGeometryFactory::AddPoint(iSketch, 1, 1); }, E_FAIL, S_FALSE},
      {"an axis that is not a number", lines({0, 0, 5, 0, 5, 0, 5, 5}), E_FAIL, E_FAIL, true},
  };
  for (const auto& c : cases) {
    // Adds the row's name to failures raised below, since most of those checks carry no text of
    // their own.
    SCOPED_TRACE(c.what);
    VORLogCapture log;
    VORMathPlane axis;
    // Has to happen before the sketch is created from the axis. The lines of this row are the same
    // sound ones as in other rows, so the NaN origin alone causes the failure.
    if (c.nanAxis) axis = VORMathPlane(VORMathPoint(NAN, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
    VORISpecObject_var sketch = Empty(axis);
    ASSERT_TRUE(sketch);
    c.fill(sketch);

    std::vector<VORMathPoint2D> outline;
    VORMathPlane* given = nullptr;
    EXPECT_EQ(c.clip, VORPlxClippingToolbox::GetGeometriesFromSketchClippingProfile(sketch, given, outline));
    // The caller owns the plane handed out, and the unique_ptr deletes it.
    std::unique_ptr<VORMathPlane> plane(given);
    if (plane) {
      EXPECT_TRUE(IsFinite(*plane));
    }
    for (const VORMathPoint2D& point : outline) EXPECT_TRUE(point.IsFinite());

    VORListValVORMathPoint2D points;
    std::vector<std::pair<VORMathPoint, VORMathVector>> pairs;
    // Without this, given would still point to the clipping plane. If the next service left it
    // untouched, reset would delete that plane and keep a dangling pointer to it.
    given = nullptr;
    EXPECT_EQ(c.section, VORPlxClippingToolbox::GetGeometriesFromSketchProfile(sketch, given, points, pairs));
    plane.reset(given);
    // S_FALSE must not come with a plane either, although it counts as success.
    EXPECT_EQ(c.section == S_OK, plane != nullptr);
    if (plane) {
      EXPECT_TRUE(IsFinite(*plane));
    }
    for (const auto& [point, direction] : pairs) {
      EXPECT_TRUE(point.IsFinite());
      // The directions must be unit vectors, which also rules out a zero or NaN direction.
      EXPECT_NEAR(1.0, direction.GetNorm(), 1e-9);
    }

    // The code itself is left open for both modes; what counts is that it agrees with the plane.
    for (int mode : {0, 1}) {
      given = nullptr;
      const HRESULT rc = VORPlxClippingToolbox::RetrivePlaneFromProfile(sketch, mode, given);
      plane.reset(given);
      EXPECT_EQ(rc == S_OK, plane != nullptr) << "mode " << mode;
      if (plane) {
        EXPECT_TRUE(IsFinite(*plane)) << "mode " << mode;
      }
    }
    VORMathTransformation t;
    VORMathPlane placed;
    if (VORPlxClippingToolbox::GetMathTransfoFromProfile(sketch, nullptr, nullptr, false, t, placed) == S_OK) {
      EXPECT_TRUE(IsFinite(placed));
    }
    VORListValVORBaseUnknown_var descriptors;
    // SUCCEEDED also accepts S_FALSE, so a sketch that gives no lines may say so without failing
    // here.
    EXPECT_TRUE(SUCCEEDED(VORPlxClippingToolbox::GetVODLinesFromSketchProfile(sketch, 1, nullptr, descriptors)));
    // The answers are dropped: the calls for the numbers -1 to 8 only have to return.
    for (int kind = -1; kind <= 8; ++kind)
      VORMelProfileToolbox::IsSketchGeometryValid(sketch, static_cast<VORMelProfileToolbox::ViewType>(kind));
  }
}
