// Clip planes derived from a plane, and the synthesis of a view's depth planes into scene-graph arrays.
#include <cmath>

#include "ClippingTestSupport.h"
#include "VORPlxClippingToolbox.h"

namespace {
// Compares the coordinates one by one within 1e-12, which absorbs rounding; iWhat names the table
// row in a failure message.
void ExpectPoint(const VORMathPoint& iExpected, const VORMathPoint& iActual, const char* iWhat) {
  EXPECT_NEAR(iExpected.x, iActual.x, 1e-12) << iWhat;
  EXPECT_NEAR(iExpected.y, iActual.y, 1e-12) << iWhat;
  EXPECT_NEAR(iExpected.z, iActual.z, 1e-12) << iWhat;
}
void ExpectVector(const VORMathVector& iExpected, const VORMathVector& iActual, const char* iWhat) {
  EXPECT_NEAR(iExpected.x, iActual.x, 1e-12) << iWhat;
  EXPECT_NEAR(iExpected.y, iActual.y, 1e-12) << iWhat;
  EXPECT_NEAR(iExpected.z, iActual.z, 1e-12) << iWhat;
}
}  // namespace

// The plane id and offset passed in, and the origin and normal expected back.
struct PlaneIdCase {
  const char* name;
  int id;
  double offset;
  VORMathPoint origin;
  VORMathVector normal;
};

TEST(ClipPlane, EachIdMovesAlongItsUnsignedDirectionAndFacesItsSignedOne) {
  // A base plane off the axes, so that no component hides another.
  const VORMathPlane base(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));  // N = +x
  // The sign in a name turns the normal but not the move. "-V" with offset 5 goes from z = 3 up to
  // z = 8 and faces -z; "+V" with offset -1 goes down to z = 2 and still faces +z. The cutting
  // plane stays at the base origin and faces against N.
  const PlaneIdCase cases[] = {
      {"+U", 0, 2, {1, 4, 3}, {0, 1, 0}},      {"-U", 1, 2, {1, 4, 3}, {0, -1, 0}},
      {"+V", 2, -1, {1, 2, 2}, {0, 0, 1}},     {"-V", 3, 5, {1, 2, 8}, {0, 0, -1}},
      {"+N", 4, -3, {-2, 2, 3}, {1, 0, 0}},    {"cutting", 5, 0, {1, 2, 3}, {-1, 0, 0}},
      {"-N", 6, 5, {6, 2, 3}, {-1, 0, 0}},
  };
  for (const PlaneIdCase& c : cases) {
    VORMathPlane plane;
    // An ASSERT, since a plane that was not computed is not worth comparing.
    ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetPlane(base, c.id, c.offset, plane)) << c.name;
    ExpectPoint(c.origin, plane.GetOrigin(), c.name);
    ExpectVector(c.normal, plane.GetNormal(), c.name);
  }
}

TEST(ClipPlane, TheViewPlaneCasesOfTheXYPlane) {
  // The default plane lies at the origin with x and y as its directions, so its normal is +z. Ids
  // 0 and 1 at the same offset 2 give the same origin and opposite normals.
  const VORMathPlane base;  // O, I, J
  const PlaneIdCase cases[] = {{"id 0 at 2", 0, 2, {2, 0, 0}, {1, 0, 0}},   {"id 1 at 2", 1, 2, {2, 0, 0}, {-1, 0, 0}},
                               {"id 4 at -3", 4, -3, {0, 0, -3}, {0, 0, 1}}, {"id 6 at 5", 6, 5, {0, 0, 5}, {0, 0, -1}},
                               {"id 5 at 0", 5, 0, {0, 0, 0}, {0, 0, -1}}};
  for (const PlaneIdCase& c : cases) {
    VORMathPlane plane;
    ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetPlane(base, c.id, c.offset, plane)) << c.name;
    ExpectPoint(c.origin, plane.GetOrigin(), c.name);
    ExpectVector(c.normal, plane.GetNormal(), c.name);
  }
}

TEST(ClipPlane, BadIdsOffsetsAndPlanesLeaveTheOutputAlone) {
  VORLogCapture log;
  // An origin and a normal that no row of the table would produce, so any write to the output
  // shows.
  const VORMathPlane untouched(VORMathPoint(7, 7, 7), VORMathVector(1, 0, 0), VORMathVector(0, 0, 1));
  const VORMathPlane nanPlane(VORMathPoint(NAN, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
  // Each row has one thing wrong. The cutting plane takes no offset, so 0.5 is refused. 1e308 +
  // 1e308 is beyond the largest double, about 1.8e308, so two finite inputs give an infinite
  // origin. The directions (1,0,0) and (2,0,0) are parallel, so their cross product is zero and
  // there is no normal.
  const struct {
    const char* name;
    VORMathPlane base;
    int id;
    double offset;
    HRESULT expected;
    const char* message;
  } cases[] = {
      {"cutting plane off the origin", VORMathPlane(), 5, 0.5, E_UNEXPECTED, "BOOL IS FALSE"},
      {"cutting plane at NaN", VORMathPlane(), 5, NAN, E_UNEXPECTED, "BOOL IS FALSE"},
      {"id 7", VORMathPlane(), 7, 0, E_FAIL, "Unknown plane id"},
      {"id -1", VORMathPlane(), -1, 0, E_FAIL, "Unknown plane id"},
      {"offset NaN", VORMathPlane(), 4, NAN, E_UNEXPECTED, "BOOL IS FALSE"},
      {"offset infinite", VORMathPlane(), 0, INFINITY, E_UNEXPECTED, "BOOL IS FALSE"},
      {"offset overflowing", VORMathPlane(VORMathPoint(1e308, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)),
       0, 1e308, E_UNEXPECTED, "BOOL IS FALSE"},
      {"base origin NaN", nanPlane, 6, 1, E_UNEXPECTED, "BOOL IS FALSE"},
      {"base of parallel directions",
       VORMathPlane(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), VORMathVector(2, 0, 0)), 4, 0, E_UNEXPECTED,
       "BOOL IS FALSE"},
  };
  for (const auto& c : cases) {
    // Many rows share one message, so the log is emptied to tie it to the current row.
    log.Clear();
    VORMathPlane plane = untouched;
    EXPECT_EQ(c.expected, VORPlxClippingToolbox::GetPlane(c.base, c.id, c.offset, plane)) << c.name;
    EXPECT_TRUE(log.Saw(c.message)) << c.name;
    EXPECT_EQ(untouched.GetOrigin(), plane.GetOrigin()) << c.name;
    EXPECT_EQ(untouched.GetNormal(), plane.GetNormal()) << c.name;
  }
}

TEST(ClipPlane, IsTakenFromTheObjectsPositionPlane) {
  VORLogCapture log;
  VORBaseUnknown_var position =
      VORTestPosition3D::Create(VORMathPlane(VORMathPoint(0, 0, 10), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)));
  VORMathPlane plane;
  // Id 6 moves along the normal, here +z, so offset 2 takes the origin from z = 10 to z = 12.
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetClipPlane(position, 6, 2, plane));
  ExpectPoint({0, 0, 12}, plane.GetOrigin(), "front");

  // The false argument gives a position object that has no plane to return, which is reported in
  // another way than an object that is no position at all.
  VORBaseUnknown_var noPlane = VORTestPosition3D::Create(VORMathPlane(), false);
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::GetClipPlane(noPlane, 6, 2, plane));
  EXPECT_TRUE(log.Saw(">> ASSERTION FAILED ON POINTER :  [File:"));
  // A valid object of another kind: it fails when it is asked for the position interface, hence
  // the "NULL handler" message.
  VORIPlxClippingObserver_var notAPosition = VORTestClipObserver::Create();
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::GetClipPlane(VORBaseUnknown_var(notAPosition), 6, 2, plane));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::GetClipPlane(nullptr, 6, 2, plane));
}

// The synthesis over a host view placed on z = 10, facing +z.
class ClipPlaneSynthesisTest : public ClippingViewTest {
 protected:
  void SetUp() override {
    ClippingViewTest::SetUp();
    VORIMelPosition3D_var position(view);
    ASSERT_TRUE(position);
    ASSERT_EQ(S_OK, position->SetPositionPlane(
                        VORMathPlane(VORMathPoint(0, 0, 10), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0))));
  }
  // Sets the depth planes; an offset that is NAN stays undefined and inactive.
  void Depth(double iBack, double iFront) {
    // NAN is tested with isnan because it does not compare equal even to itself. The back offset
    // counts backwards from the view plane and the front offset forwards: on a view at z = 10,
    // Depth(3, 2) puts the back plane at z = 7 and the front plane at z = 12.
    if (!std::isnan(iBack)) {
      ASSERT_EQ(S_OK, clipping->SetBackClippingOffset(iBack));
      ASSERT_EQ(S_OK, clipping->SetBackClippingActivation(true));
    }
    if (!std::isnan(iFront)) {
      ASSERT_EQ(S_OK, clipping->SetFrontClippingOffset(iFront));
      ASSERT_EQ(S_OK, clipping->SetFrontClippingActivation(true));
    }
  }
  HRESULT Synthesis(bool iWithSection, const VORMathTransformation* iTransformation = nullptr) {
    // The first object gives the position plane and the second the clipping settings; the
    // fixture's view plays both parts, and some tests below pass two different objects.
    return VORPlxClippingToolbox::GetClipPlaneSynthesis(view, view, iTransformation, iWithSection, origins, normals,
                                                        first, second, count, sectionAdded);
  }
  // z of the origin of plane i, and z of its normal.
  float OriginZ(int i) const { return origins[3 * i + 2]; }
  float NormalZ(int i) const { return normals[3 * i + 2]; }

  // Room for three planes (back, front, section) of three floats each. The -1 fill, the count of
  // -1 and the true flag are there so that a test can tell what a call has written and what it has
  // left alone.
  float origins[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  float normals[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
  int first[3] = {-1, -1, -1}, second[3] = {-1, -1, -1};
  int count = -1;
  bool sectionAdded = true;
};

// The depth offsets to set and the planes expected back, as z of their origins and normals on a
// view at z = 10.
struct SynthesisCase {
  const char* name;
  double back, front;  // NAN: the plane is not active
  bool withSection;
  std::vector<float> originZ;  // in the order written
  std::vector<float> normalZ;
  bool sectionAdded;
};

TEST_F(ClipPlaneSynthesisTest, WhichPlanesTakePartAndInWhatOrder) {
  // A plane keeps the side its normal points to: the back plane keeps what is above it, the front
  // and section planes what is below. With the section at z = 10, a front plane at 12 cuts nothing
  // more and is dropped, while one at 9 cuts more and replaces the section. A back plane at 12
  // would leave nothing below 10, so it is dropped too.
  const SynthesisCase cases[] = {
      {"back and front", 3, 2, false, {7, 12}, {1, -1}, false},
      {"front beyond the section is dropped", NAN, 2, true, {10}, {-1}, true},
      {"front behind the section drops the section", NAN, -1, true, {9}, {-1}, false},
      {"front on the section keeps both", NAN, 0, true, {10, 10}, {-1, -1}, true},
      {"back in front of the view plane drops behind a section", -2, NAN, true, {10}, {-1}, true},
      // A back plane behind the view plane keeps the slab between itself and the section.
      {"back behind the view plane stays with a section", 3, NAN, true, {7, 10}, {1, -1}, true},
      {"nothing", NAN, NAN, false, {}, {}, false},
      {"section only", NAN, NAN, true, {10}, {-1}, true},
      {"all three", 4, -1, true, {6, 9}, {1, -1}, false},
  };
  for (const SynthesisCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new view for each row, because Depth only switches planes on and those of the row before
    // would stay active.
    VORBaseUnknown_var fresh = NewView();
    VORIMelPosition3D_var(fresh)->SetPositionPlane(
        VORMathPlane(VORMathPoint(0, 0, 10), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)));
    // Both handles must move to the new view: Depth writes through clipping, Synthesis reads
    // through view.
    view = fresh;
    clipping = fresh;
    Depth(c.back, c.front);
    count = -1;
    ASSERT_EQ(S_OK, Synthesis(c.withSection));
    // An ASSERT, because the loop below uses the count to index the expected values.
    ASSERT_EQ(static_cast<int>(c.originZ.size()), count);
    for (int i = 0; i < count; ++i) {
      EXPECT_FLOAT_EQ(c.originZ[static_cast<std::size_t>(i)], OriginZ(i)) << i;
      EXPECT_FLOAT_EQ(c.normalZ[static_cast<std::size_t>(i)], NormalZ(i)) << i;
    }
    EXPECT_EQ(c.sectionAdded, sectionAdded);
  }
}

// The two cases the pair rule keeps out of a live view, stored as they may come from an older model.
TEST_F(ClipPlaneSynthesisTest, CrossedDepthPlanesDropOneOfThem) {
  // 48 is 16 + 32, bits 4 and 5, the places that the back and front offsets take in ClipOffsets.
  // Storing the attributes directly goes past the setters, which would refuse such a pair.
  StoreInteger("pClipInit", 48);
  StoreInteger("ClipStates", 48);
  // Front at -5 behind the back plane at -3: the front plane goes.
  StoreDoubles("ClipOffsets", {0, 0, 0, 0, -3, -5});
  // The back plane at 10 - 3 = 7 keeps what is above it and the front plane at 10 - 5 = 5 what is
  // below it, so together they would leave nothing. The one nearer to the view plane stays.
  ASSERT_EQ(S_OK, Synthesis(false));
  ASSERT_EQ(1, count);
  EXPECT_FLOAT_EQ(7, OriginZ(0));
  EXPECT_FLOAT_EQ(1, NormalZ(0));
  // Back at -2 (the plane at +2) in front of the front plane at 1: the back plane goes.
  StoreDoubles("ClipOffsets", {0, 0, 0, 0, 2, 1});
  // Now the back plane is at 12 and the front plane at 11, again with nothing between them, and
  // again the one nearer to the view plane at 10 stays.
  ASSERT_EQ(S_OK, Synthesis(false));
  ASSERT_EQ(1, count);
  EXPECT_FLOAT_EQ(11, OriginZ(0));
  EXPECT_FLOAT_EQ(-1, NormalZ(0));
}

TEST_F(ClipPlaneSynthesisTest, TheFlagsComeFromTheView) {
  Depth(3, 2);
  VORHostClippingView::Of(view)->SetPlanesFlags(true, true);
  ASSERT_EQ(S_OK, Synthesis(true));
  ASSERT_EQ(2, count);  // the front plane at 2 > 0 gives way to the section
  EXPECT_EQ(0, first[0]) << "the back plane never carries the front flag";
  // Plane 1 is the section here, and it does carry the front flag.
  EXPECT_EQ(1, first[1]);
  EXPECT_EQ(1, second[0]);
  EXPECT_EQ(1, second[1]);
  EXPECT_EQ(-1, first[2]) << "nothing written past the count";
  // Only the first flag changes, which shows that the two arrays are filled independently.
  VORHostClippingView::Of(view)->SetPlanesFlags(false, true);
  ASSERT_EQ(S_OK, Synthesis(true));
  EXPECT_EQ(0, first[1]);
  EXPECT_EQ(1, second[1]);
}

TEST_F(ClipPlaneSynthesisTest, AGivenTransformationMovesEveryPlaneAndKeepsItsSides) {
  Depth(3, 2);
  const VORMathTransformation shift = VORMathTransformation::Translation(VORMathVector(0, 0, 100));
  // The planes at 7 and 12 both move by 100; the transformation applies after the offsets have
  // been taken from the view.
  ASSERT_EQ(S_OK, Synthesis(false, &shift));
  EXPECT_FLOAT_EQ(107, OriginZ(0));
  EXPECT_FLOAT_EQ(112, OriginZ(1));
  // A mirror through z = 0 turns the kept side over with the planes.
  const VORMathTransformation mirror(VORMath3x3Matrix(1, 0, 0, 0, 1, 0, 0, 0, -1), VORMathVector(0, 0, 0));
  // The slab from 7 to 12 becomes the one from -12 to -7. The back plane now bounds it from above
  // and faces down, the front plane bounds it from below and faces up.
  ASSERT_EQ(S_OK, Synthesis(false, &mirror));
  EXPECT_FLOAT_EQ(-7, OriginZ(0));
  EXPECT_FLOAT_EQ(-1, NormalZ(0));
  EXPECT_FLOAT_EQ(-12, OriginZ(1));
  EXPECT_FLOAT_EQ(1, NormalZ(1));
  // One NaN in the matrix is enough to have the transformation refused.
  const VORMathTransformation broken(VORMath3x3Matrix(NAN, 0, 0, 0, 1, 0, 0, 0, 1), VORMathVector(0, 0, 0));
  EXPECT_EQ(E_UNEXPECTED, Synthesis(false, &broken));
}

TEST_F(ClipPlaneSynthesisTest, NullArraysAreRefusedBeforeAnythingIsWritten) {
  Depth(3, 2);
  float* const nullFloats = nullptr;
  int* const nullInts = nullptr;
  const struct {
    float *o, *n;
    int *f, *s;
  } cases[] = {{nullFloats, normals, first, second},
               {origins, nullFloats, first, second},
               {origins, normals, nullInts, second},
               {origins, normals, first, nullInts}};
  // One null array at a time among valid ones, so that each of the four checks is exercised by
  // itself.
  for (const auto& c : cases) {
    log.Clear();
    EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::GetClipPlaneSynthesis(view, view, nullptr, true, c.o, c.n, c.f,
                                                                          c.s, count, sectionAdded));
    EXPECT_TRUE(log.Saw(">> ASSERTION FAILED ON POINTER :  [File:"));
  }
  // Looked at after all four calls: the fixture's starting values are still there, so the arrays
  // are checked before the count and the flag are reset.
  EXPECT_EQ(-1, count);
  EXPECT_TRUE(sectionAdded) << "untouched";
  EXPECT_EQ(-1.0f, origins[0]);
  EXPECT_EQ(-1, first[0]);
}

TEST_F(ClipPlaneSynthesisTest, WithoutClippingOrPositionItFails) {
  Depth(3, NAN);
  VORBaseUnknown_var position = VORTestPosition3D::Create(VORMathPlane());
  // The view gives the position, but the second object has no clipping to offer. That is a plain
  // E_FAIL without an assertion, and the section flag is set to false on the way.
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::GetClipPlaneSynthesis(view, position, nullptr, false, origins, normals,
                                                                  first, second, count, sectionAdded));
  EXPECT_FALSE(sectionAdded);
  EXPECT_TRUE(log.Assertions().empty());
  VORBaseUnknown_var noPlane = VORTestPosition3D::Create(VORMathPlane(), false);
  // The reverse case: the clipping is there but the position object has no plane, which is
  // E_UNEXPECTED. The section flag is left out of this call, as it is optional.
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::GetClipPlaneSynthesis(noPlane, view, nullptr, false, origins, normals,
                                                                        first, second, count));
  EXPECT_EQ(-1, count);
}

TEST_F(ClipPlaneSynthesisTest, ACorruptViewStopsTheSynthesisWithoutAPlane) {
  Depth(3, 2);
  // The NaN stands in the back plane's place; the front offset 2 is valid, yet no plane is written
  // at all.
  StoreDoubles("ClipOffsets", {0, 0, 0, 0, NAN, 2});
  EXPECT_EQ(E_UNEXPECTED, Synthesis(true));
  EXPECT_EQ(-1, count);
  EXPECT_EQ(-1.0f, origins[0]);
  // Puts valid offsets back first, so that the second failure can come only from pClipInit. 64 is
  // bit 6, one past the six places 0 to 5 of ClipOffsets.
  StoreDoubles("ClipOffsets", {0, 0, 0, 0, -3, 2});
  StoreInteger("pClipInit", 64);
  EXPECT_EQ(E_UNEXPECTED, Synthesis(true));
  EXPECT_EQ(-1, count);
}

TEST(ClipPlaneArray, WritesOnePlaneAtItsIndex) {
  float origins[9] = {}, normals[9] = {};
  int first[3] = {}, second[3] = {};
  const VORMathPlane plane(VORMathPoint(1, 2, 3), VORMathVector(0, 0, 1));
  // Index 2 starts at 3 * 2 = 6 in the float arrays, so the origin lands in places 6 to 8, while
  // the flag arrays take index 2 itself.
  VORPlxClippingToolbox::SetClipPlaneArrayValue(2, plane, 1, 0, origins, normals, first, second);
  EXPECT_EQ(1.0f, origins[6]);
  EXPECT_EQ(2.0f, origins[7]);
  EXPECT_EQ(3.0f, origins[8]);
  EXPECT_FLOAT_EQ(1.0f, normals[8]);
  EXPECT_EQ(1, first[2]);
  // The places before the index keep their zeros.
  EXPECT_EQ(0.0f, origins[0]);
  VORLogCapture log;
  VORPlxClippingToolbox::SetClipPlaneArrayValue(0, plane, 1, 1, nullptr, normals, first, second);
  // The method returns nothing, so a refusal shows only in the log and in the flag, which was
  // asked to be 1 and is still 0.
  EXPECT_EQ(0, first[0]);
  EXPECT_TRUE(log.Saw("ON POINTER"));
}

TEST_F(ClipPlaneSynthesisTest, APlaneBeyondSinglePrecisionIsRefused) {
  Depth(3, NAN);
  VORBaseUnknown_var far =
      VORTestPosition3D::Create(VORMathPlane(VORMathPoint(1e39, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)));
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::GetClipPlaneSynthesis(far, view, nullptr, false, origins, normals,
                                                                        first, second, count));
  EXPECT_EQ(-1, count);
  // The range is checked before the write, so not even the first coordinate has changed.
  EXPECT_EQ(-1.0f, origins[0]);
  const VORMathTransformation away = VORMathTransformation::Translation(VORMathVector(0, 0, 1e300));
  // Here the view's own position fits and the transformation pushes the plane out of range, so the
  // check has to look at the transformed plane.
  EXPECT_EQ(E_UNEXPECTED, Synthesis(false, &away));
}
