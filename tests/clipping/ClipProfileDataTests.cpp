// The circle and polygon profiles and the graphic properties of the drawn profile.
#include "ClippingTestSupport.h"

using Points = VORListValVORMathPoint2D;

// The empty derivation only gives these tests a suite name of their own; what they share is set up
// in ClippingViewTest, and GoogleTest builds a new fixture object for each test.
class ClipProfileDataTest : public ClippingViewTest {};

TEST_F(ClipProfileDataTest, ACircleIsStoredAndGivenBackWhateverTheMode) {
  EXPECT_EQ(S_OK, clipping->SetClipCircle(VORMathPoint2D(1, 2), 3));
  EXPECT_EQ(std::vector<double>({1, 2, 3}), ReadDoubles("ClipCircleData"));
  // Storing a profile does not select it: the mode still reads 0 after the circle is written.
  EXPECT_EQ(0, ReadInteger("ClipMode"));
  bool defined = false;
  EXPECT_EQ(S_OK, clipping->IsClipCircleDefined(defined));
  EXPECT_TRUE(defined);
  VORMathPoint2D center;
  double radius = 0;
  EXPECT_EQ(S_OK, clipping->GetClipCircle(center, radius));
  EXPECT_EQ(VORMathPoint2D(1, 2), center);
  EXPECT_EQ(3, radius);
  // Comparing the whole list proves a single notification, of kind 1; the polygon announces kind 2
  // and the profile properties kind 4.
  EXPECT_EQ(std::vector<int>({1}), Recorded()->Kinds());
}

struct CircleCase {
  const char* name;
  double u, v, radius;
};

// A circle is accepted when its radius is strictly above t1 and both |u| + r and |v| + r are
// strictly below t0. With u = t0 - 10 and r = 10 the sum is exactly t0, hence refused; with u =
// -(t0 - 11) it is t0 - 1, hence accepted. Comparisons with NaN are false, so a check that only
// asks whether a value is too large would let NaN through.
TEST_F(ClipProfileDataTest, ACircleOutsideTheToleranceWindowIsRefused) {
  const CircleCase cases[] = {
      {"radius equal to the smallest length", 0, 0, t1},
      {"radius at the bound", 0, 0, t0},
      {"negative radius", 0, 0, -1},
      {"u plus radius at the bound", t0 - 10, 0, 10},
      {"v plus radius at the bound", 0, t0 - 10, 10},
      // |u| + r: a circle far on the negative side reaches past the bound as well.
      {"-u plus radius at the bound", -(t0 - 10), 0, 10},
      {"-v plus radius beyond the bound", 0, -(t0 - 5), 10},
      {"radius not a number", 0, 0, NAN},
      {"centre not a number", NAN, 0, 1},
      {"infinite centre", 0, -INFINITY, 1},
  };
  for (const CircleCase& c : cases) {
    // Without this, the message left by the first case would satisfy the log check of the later
    // ones.
    log.Clear();
    EXPECT_EQ(E_UNEXPECTED, clipping->SetClipCircle(VORMathPoint2D(c.u, c.v), c.radius)) << c.name;
    EXPECT_TRUE(log.Saw("BOOL IS FALSE")) << c.name;
  }
  // Starts at the opposite of the expected answer, so the call must really write it.
  bool defined = true;
  EXPECT_EQ(S_OK, clipping->IsClipCircleDefined(defined));
  EXPECT_FALSE(defined);
  EXPECT_TRUE(Recorded()->notices.empty());
  // Just inside the window.
  EXPECT_EQ(S_OK, clipping->SetClipCircle(VORMathPoint2D(-(t0 - 11), 0), 10));
  // The next double after t1 passes while t1 itself is refused above, which pins the lower limit
  // as strict.
  EXPECT_EQ(S_OK, clipping->SetClipCircle(VORMathPoint2D(0, 0), std::nextafter(t1, 1.0)));
}

// The notification depends on the write succeeding: observers must not hear of a circle that was
// never stored.
TEST_F(ClipProfileDataTest, AFailedCircleWriteIsNotAnnounced) {
  VORSpecFaults::FailWrites(view, "ClipCircleData");
  EXPECT_EQ(E_UNEXPECTED, clipping->SetClipCircle(VORMathPoint2D(0, 0), 1));
  EXPECT_TRUE(Recorded()->notices.empty());
}

TEST_F(ClipProfileDataTest, APolygonIsStoredPointByPointAndGivenBack) {
  const Points triangle{{0, 0}, {10, 0}, {0, 10}};
  EXPECT_EQ(S_OK, clipping->SetClipPolygon(triangle));
  EXPECT_EQ(std::vector<double>({0, 0, 10, 0, 0, 10}), ReadDoubles("ClipPolygonData"));
  EXPECT_EQ(0, ReadInteger("ClipMode"));
  // The stale point shows that the getter replaces the list; appending would give four points
  // instead of three.
  Points back{{99, 99}};
  EXPECT_EQ(S_OK, clipping->GetClipPolygon(back));
  EXPECT_EQ(triangle, back);
  EXPECT_EQ(std::vector<int>({2}), Recorded()->Kinds());
}

struct PolygonCase {
  const char* name;
  Points points;
};

// Distances are checked between all pairs of points, not just neighbours, and edges must not
// cross: in the bow tie, (0,0)-(10,10) meets (10,0)-(0,10) at (5,5). Three aligned points enclose
// no area.
TEST_F(ClipProfileDataTest, APolygonThatIsNoSimpleProfileIsRefused) {
  const PolygonCase cases[] = {
      {"two points", {{0, 0}, {10, 0}}},
      {"a coordinate at the bound", {{0, 0}, {t0, 0}, {0, 10}}},
      {"a coordinate not a number", {{0, 0}, {10, NAN}, {0, 10}}},
      {"two equal points that are not neighbours", {{0, 0}, {10, 0}, {0, 0}, {0, 10}}},
      {"two points closer than the smallest length", {{0, 0}, {10, 0}, {10, t1 / 2}, {0, 10}}},
      {"a bow tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}},
      {"three points on a line", {{0, 0}, {5, 0}, {10, 0}}},
  };
  for (const PolygonCase& c : cases) {
    log.Clear();
    EXPECT_EQ(E_UNEXPECTED, clipping->SetClipPolygon(c.points)) << c.name;
    EXPECT_TRUE(log.Saw("BOOL IS FALSE")) << c.name;
  }
  bool defined = true;
  EXPECT_EQ(S_OK, clipping->IsClipPolygonDefined(defined));
  EXPECT_FALSE(defined);
  EXPECT_TRUE(Recorded()->notices.empty());
}

TEST_F(ClipProfileDataTest, AFailedPolygonWriteIsRefusedAndNotAnnounced) {
  VORSpecFaults::FailWrites(view, "ClipPolygonData");
  EXPECT_EQ(E_UNEXPECTED, clipping->SetClipPolygon(Points{{0, 0}, {10, 0}, {0, 10}}));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  EXPECT_TRUE(Recorded()->notices.empty());
}

TEST_F(ClipProfileDataTest, APolygonOnAFeatureWithoutItsAttributeIsRefused) {
  VORBaseUnknown_var bare = NewView(kBareViewType, kTestCatalog);
  VORIPlxClipping_var adapter = VORTestClippingAdapter::Create(bare);
  EXPECT_EQ(E_UNEXPECTED, adapter->SetClipPolygon(Points{{0, 0}, {10, 0}, {0, 10}}));
  EXPECT_EQ(E_UNEXPECTED, adapter->SetClipCircle(VORMathPoint2D(0, 0), 1));
  // Read once after both calls, so it does not tell which of the two left the message.
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

TEST_F(ClipProfileDataTest, TheProfilePropertiesAreStoredWholeAndGivenBack) {
  VORPlxClipProfileVP given;
  // 63 and 55 are the highest line type and width accepted; 64 and 56 are refused further down.
  ASSERT_EQ(S_OK, given.SetLineType(63));
  ASSERT_EQ(S_OK, given.SetLineWidth(55));
  ASSERT_EQ(S_OK, given.SetColor(0, 128, 255));
  given.SetDisplay(false);
  EXPECT_EQ(S_OK, clipping->SetClipProfileVP(given));
  EXPECT_EQ(0, ReadInteger("ClipProfileDisplay"));
  VORPlxClipProfileVP back(true, 1, 1, 1, 1, 1);
  EXPECT_EQ(S_OK, clipping->GetClipProfileVP(back));
  EXPECT_EQ(given, back);
  EXPECT_EQ(std::vector<int>({4}), Recorded()->Kinds());
}

// Having nothing stored is a normal state: S_FALSE, the output overwritten with defaults, and no
// assertion logged.
TEST_F(ClipProfileDataTest, WithoutStoredPropertiesTheDefaultsAreGiven) {
  VORPlxClipProfileVP back(false, 9, 9, 9, 9, 9);
  EXPECT_EQ(S_FALSE, clipping->GetClipProfileVP(back));
  EXPECT_EQ(VORPlxClipProfileVP(true, 4, 1, 255, 255, 255), back);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ClipProfileDataTest, PartlyStoredPropertiesGiveTheDefaultsAndSaySo) {
  // Only the colour is stored, so the set is incomplete; 1, 2, 3 must not be mixed with defaults
  // for the rest.
  StoreIntegers("ClipProfileColor", {1, 2, 3});
  VORPlxClipProfileVP back(false, 9, 9, 9, 9, 9);
  EXPECT_EQ(S_FALSE, clipping->GetClipProfileVP(back));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE: invalid state"));
  EXPECT_EQ(VORPlxClipProfileVP(true, 4, 1, 255, 255, 255), back);
}

TEST_F(ClipProfileDataTest, PropertiesOutOfRangeAreRefusedBeforeAnyWrite) {
  // Built through the constructor, since the setters would refuse these values; SetClipProfileVP
  // therefore has to check the ranges itself.
  const VORPlxClipProfileVP refused[] = {
      {true, 0, 1, 0, 0, 0},  {true, 64, 1, 0, 0, 0},  {true, 4, 0, 0, 0, 0},   {true, 4, 56, 0, 0, 0},
      {true, 4, 1, -1, 0, 0}, {true, 4, 1, 0, 256, 0}, {true, 4, 1, 0, 0, 1000},
  };
  for (const VORPlxClipProfileVP& vp : refused) EXPECT_EQ(E_UNEXPECTED, clipping->SetClipProfileVP(vp));
  VORPlxClipProfileVP back;
  EXPECT_EQ(S_FALSE, clipping->GetClipProfileVP(back)) << "nothing was written";
  EXPECT_TRUE(Recorded()->notices.empty());
}

TEST_F(ClipProfileDataTest, StoredPropertiesOutOfRangeAreNeverHalfGiven) {
  ASSERT_EQ(S_OK, clipping->SetClipProfileVP(VORPlxClipProfileVP(false, 5, 6, 7, 8, 9)));
  // Writes the attribute directly, past the range check of SetClipProfileVP. Unlike missing
  // properties, a bad stored one is an error and leaves the caller's output untouched.
  StoreInteger("ClipProfileLineWidth", 99);
  VORPlxClipProfileVP back(true, 1, 1, 1, 1, 1);
  EXPECT_EQ(E_UNEXPECTED, clipping->GetClipProfileVP(back));
  EXPECT_EQ(VORPlxClipProfileVP(true, 1, 1, 1, 1, 1), back);
}

// The rollback is tried twice: first from nothing stored, where the attributes must become unset
// again, then over a complete earlier set, whose values must come back.
TEST_F(ClipProfileDataTest, AWriteFailingHalfwayPutsBackWhatWasWrittenAndAnnouncesNothing) {
  VORSpecFaults::FailWrites(view, "ClipProfileLineWidth");
  EXPECT_EQ(E_UNEXPECTED, clipping->SetClipProfileVP(VORPlxClipProfileVP(false, 5, 6, 7, 8, 9)));
  VORPlxClipProfileVP back;
  EXPECT_EQ(S_FALSE, clipping->GetClipProfileVP(back));
  // A leftover display or line type would make the set partly stored, which the getter reports
  // with this message.
  EXPECT_FALSE(log.Saw("invalid state")) << "the display and line type written are gone again";
  const VORPlxClipProfileVP stored(true, 1, 2, 3, 4, 5);
  // The fault must be lifted first, or storing the earlier set would fail too.
  VORSpecFaults::Clear();
  ASSERT_EQ(S_OK, clipping->SetClipProfileVP(stored));
  // Drops the notice of the successful write, so the final check covers the failed one alone.
  Recorded()->notices.clear();
  VORSpecFaults::FailWrites(view, "ClipProfileLineWidth");
  EXPECT_EQ(E_UNEXPECTED, clipping->SetClipProfileVP(VORPlxClipProfileVP(false, 5, 6, 7, 8, 9)));
  EXPECT_EQ(S_OK, clipping->GetClipProfileVP(back));
  EXPECT_EQ(stored, back);
  EXPECT_TRUE(Recorded()->notices.empty());
}

TEST(ClipProfileVP, SettersKeepTheirRangesAndTheValueOnRefusal) {
  VORPlxClipProfileVP vp;
  EXPECT_EQ(VORPlxClipProfileVP(true, 4, 1, 255, 255, 255), vp);
  EXPECT_EQ(E_INVALIDARG, vp.SetLineType(0));
  EXPECT_EQ(E_INVALIDARG, vp.SetLineType(64));
  EXPECT_EQ(E_INVALIDARG, vp.SetLineWidth(56));
  // One bad component refuses the whole colour: red and blue stay at 255 although the 0 given for
  // them is valid.
  EXPECT_EQ(E_INVALIDARG, vp.SetColor(0, -1, 0));
  EXPECT_EQ(E_INVALIDARG, vp.SetColor(256, 0, 0));
  EXPECT_EQ(VORPlxClipProfileVP(true, 4, 1, 255, 255, 255), vp);
  EXPECT_EQ(S_OK, vp.SetLineType(1));
  EXPECT_EQ(S_OK, vp.SetLineWidth(55));
  EXPECT_EQ(S_OK, vp.SetColor(0, 0, 0));
  EXPECT_EQ(VORPlxClipProfileVP(true, 1, 55, 0, 0, 0), vp);
}
