// The profile mode and the rectangle profile of a view, its notices and its observers.
#include "ClippingTestSupport.h"
#include "VORClipID.h"
#include "VORMelClipChangeOperation.h"

using Mode = VORIPlxClipping::ClippingProfileMode;

namespace {
// Starts from -1, which is no mode, so a getter that leaves its output alone shows up in the
// caller's comparison. EXPECT is needed because ASSERT cannot be used in a function that returns a
// value.
Mode ModeOf(const VORIPlxClipping_var& iClipping) {
  Mode mode = static_cast<Mode>(-1);
  EXPECT_EQ(S_OK, iClipping->GetClipProfileMode(mode));
  return mode;
}
}  // namespace

// The helpers store the data of a profile through the fixture's own adapter without selecting a
// mode. Each call leaves one notice with the recorder: 3 for the rectangle, 1 for the circle, 2
// for the polygon. Tests that compare the whole list of notices have to count these as well. An
// ASSERT failing in a helper leaves the helper only, and the test goes on.
class ClipProfileModeTest : public ClippingViewTest {
 protected:
  void DefineRectangle() { ASSERT_EQ(S_OK, clipping->SetClipRectangle(-10, 20, -5, 15)); }
  void DefineCircle() { ASSERT_EQ(S_OK, clipping->SetClipCircle(VORMathPoint2D(1, 2), 3)); }
  void DefinePolygon() {
    ASSERT_EQ(S_OK, clipping->SetClipPolygon(VORListValVORMathPoint2D{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
  }
};

TEST_F(ClipProfileModeTest, ANewViewHasNoProfileAndNoRectangle) {
  EXPECT_EQ(VORIPlxClipping::None, ModeOf(clipping));
  bool defined = true;
  EXPECT_EQ(S_OK, clipping->IsClipRectangleDefined(defined));
  EXPECT_FALSE(defined);
  // The 7 is a marker: a refused read must not touch the outputs.
  double l = 7, r = 7, b = 7, t = 7;
  EXPECT_EQ(E_UNEXPECTED, clipping->GetClipRectangle(l, r, b, t));
  EXPECT_EQ(7, l);
}

TEST_F(ClipProfileModeTest, TheRectangleGivesOffsetsOnlyAndTheModeSwitchesItsPlanesOn) {
  DefineRectangle();
  // The call takes left, right, bottom, top, but the list holds left, right, top, bottom: -5 and
  // 15 change places. The two remaining entries are not part of the rectangle and stay 0.
  EXPECT_EQ(std::vector<double>({-10, 20, 15, -5, 0, 0}), ReadDoubles("ClipOffsets"));
  // Two masks are kept apart: pClipInit tells which offsets have been defined, ClipStates which
  // planes are switched on. The rectangle sets its bits in the first only.
  EXPECT_EQ(VORClipRectangleMask, ReadInteger("pClipInit"));
  EXPECT_EQ(0, ReadInteger("ClipStates"));
  EXPECT_EQ(VORIPlxClipping::None, ModeOf(clipping));
  double l = 0, r = 0, b = 0, t = 0;
  ASSERT_EQ(S_OK, clipping->GetClipRectangle(l, r, b, t));
  EXPECT_EQ(-10, l);
  EXPECT_EQ(20, r);
  EXPECT_EQ(-5, b);
  EXPECT_EQ(15, t);

  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
  EXPECT_EQ(VORIPlxClipping::Rectangle, ModeOf(clipping));
  // Selecting the mode is what copies the rectangle's bits into ClipStates.
  EXPECT_EQ(VORClipRectangleMask, ReadInteger("ClipStates"));
  // Notice 3 for the rectangle, then notice 0 read back as the new mode by the observer.
  EXPECT_EQ(std::vector<int>({3, 0}), Recorded()->Kinds());
  EXPECT_EQ(VORIPlxClipping::Rectangle, Recorded()->modesSeen.back());

  // A new rectangle moves the active planes without switching them off.
  ASSERT_EQ(S_OK, clipping->SetClipRectangle(-1, 1, -1, 1));
  EXPECT_EQ(VORIPlxClipping::Rectangle, ModeOf(clipping));
}

TEST_F(ClipProfileModeTest, AnUnchangedRectangleWritesNothingButIsStillAnnounced) {
  DefineRectangle();
  // With both attributes set to fail, any attempt to write them would turn the S_OK below into an
  // error.
  VORSpecFaults::FailWrites(view, "ClipOffsets");
  VORSpecFaults::FailWrites(view, "pClipInit");
  EXPECT_EQ(S_OK, clipping->SetClipRectangle(-10, 20, -5, 15));
  // Observers hear of each accepted call, so they cannot take a notice as proof that a value has
  // changed.
  EXPECT_EQ(std::vector<int>({3, 3}), Recorded()->Kinds());
  EXPECT_TRUE(log.Assertions().empty());
}

struct RectangleCase {
  const char* name;
  double left, right, bottom, top;
};

TEST_F(ClipProfileModeTest, ARectangleOutOfOrderOrOutOfBoundsIsRefusedSilentlyToObservers) {
  // Left must be less than right and bottom less than top, and each coordinate must lie strictly
  // between -t0 and t0. Equality is refused in both rules, as with left = right = 5 or left = -t0.
  const RectangleCase cases[] = {
      {"right equal to left", 5, 5, 0, 1},
      {"right below left", 6, 5, 0, 1},
      {"top equal to bottom", 0, 1, 2, 2},
      {"left at the bound", -t0, 1, 0, 1},
      {"top at the bound", 0, 1, 0, t0},
      {"right beyond the bound", 0, 2 * t0, 0, 1},
      {"a coordinate that is not a number", 0, NAN, 0, 1},
      {"an infinite coordinate", -INFINITY, 1, 0, 1},
  };
  for (const RectangleCase& c : cases) {
    log.Clear();
    EXPECT_EQ(E_UNEXPECTED, clipping->SetClipRectangle(c.left, c.right, c.bottom, c.top)) << c.name;
    EXPECT_TRUE(log.Saw("BOOL IS FALSE")) << c.name;
    // A refused rectangle must not leave even one offset marked as defined.
    EXPECT_EQ(0, ReadInteger("pClipInit")) << c.name;
  }
  EXPECT_TRUE(Recorded()->notices.empty());
}

TEST_F(ClipProfileModeTest, ARectangleJustInsideTheBoundIsTaken) {
  // The largest double below t0, so the four sides are as far out as the strict bound lets them
  // be.
  const double inside = std::nextafter(t0, 0.0);
  EXPECT_EQ(S_OK, clipping->SetClipRectangle(-inside, inside, -inside, inside));
  bool defined = false;
  EXPECT_EQ(S_OK, clipping->IsClipRectangleDefined(defined));
  EXPECT_TRUE(defined);
}

TEST_F(ClipProfileModeTest, SwitchingModesFollowsTheDataAndKeepsOrDropsTheRectanglePlanes) {
  DefineRectangle();
  DefineCircle();
  DefinePolygon();
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Circle));
  EXPECT_EQ(VORIPlxClipping::Circle, ModeOf(clipping));
  // The attribute has its own numbering: 1 is the circle and 2 the polygon, while the enum counts
  // None, Rectangle, Circle, Polygon as 0 to 3. The rectangle has no value here; it is recognised
  // by its planes in ClipStates. Casting one numbering to the other would mix up the profiles.
  EXPECT_EQ(1, ReadInteger("ClipMode"));
  EXPECT_EQ(VORClipRectangleMask, ReadInteger("ClipStates")) << "rectangle to circle keeps L, R, T, B on";
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Polygon));
  EXPECT_EQ(2, ReadInteger("ClipMode"));
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::None));
  EXPECT_EQ(0, ReadInteger("ClipMode"));
  EXPECT_EQ(0, ReadInteger("ClipStates")) << "none switches the rectangle planes off";
  EXPECT_EQ(VORClipRectangleMask, ReadInteger("pClipInit")) << "and keeps their offsets";
  // Three notices from the helpers, then one of kind 0 for each of the four mode changes.
  EXPECT_EQ(std::vector<int>({3, 1, 2, 0, 0, 0, 0}), Recorded()->Kinds());
  // Enum values read during each notice. The first three are 0 because data alone selects nothing;
  // then come rectangle, circle, polygon and none. Each change is already readable when its notice
  // arrives, so the write has to come before the announcement.
  EXPECT_EQ(std::vector<int>({0, 0, 0, 1, 2, 3, 0}), Recorded()->modesSeen);
}

TEST_F(ClipProfileModeTest, TheCurrentModeAsksNothingAndAnnouncesNothing) {
  // None is already the mode of a new view, so nothing has to be done.
  EXPECT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::None));
  DefineCircle();
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Circle));
  // Drops the notices of the circle and of the first switch, which leaves only the repeated call
  // to be judged.
  Recorded()->notices.clear();
  EXPECT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Circle));
  EXPECT_TRUE(Recorded()->notices.empty());
}

TEST_F(ClipProfileModeTest, AModeWithoutItsDataIsRefused) {
  // Each mode asks for its own data and names it in its message. The code is E_FAIL, unlike the
  // E_UNEXPECTED that the data setters give for bad values.
  const struct {
    Mode mode;
    const char* message;
  } cases[] = {{VORIPlxClipping::Rectangle, "Clipping rectangle data not defined!"},
               {VORIPlxClipping::Circle, "Clipping circle data not defined!"},
               {VORIPlxClipping::Polygon, "Clipping polygon data not defined!"}};
  for (const auto& c : cases) {
    log.Clear();
    EXPECT_EQ(E_FAIL, clipping->SetClipProfileMode(c.mode)) << c.message;
    EXPECT_TRUE(log.Saw(c.message)) << c.message;
  }
  EXPECT_EQ(0, ReadInteger("ClipMode"));
  EXPECT_TRUE(Recorded()->notices.empty());
}

TEST_F(ClipProfileModeTest, AnUnknownModeIsRefused) {
  // The values next to the valid range 0 to 3 on either side.
  for (int mode : {4, -1}) {
    log.Clear();
    EXPECT_EQ(E_FAIL, clipping->SetClipProfileMode(static_cast<Mode>(mode)));
    EXPECT_TRUE(log.Saw("Invlalid input"));
  }
  EXPECT_TRUE(Recorded()->notices.empty());
}

TEST_F(ClipProfileModeTest, NoneWithAPartlyActiveRectangleSaysSoAndSwitchesThoseOff) {
  DefineRectangle();
  // Two of the four rectangle planes are on, a state the setters do not produce, so it is stored
  // directly.
  StoreInteger("ClipStates", VORClipL | VORClipR);
  // Some active rectangle planes are enough for the mode to read as Rectangle; ClipMode is still 0
  // here.
  ASSERT_EQ(VORIPlxClipping::Rectangle, ModeOf(clipping));
  EXPECT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::None));
  // The odd state is logged but does not stop the call: it returns S_OK, clears the remaining
  // planes and is announced.
  EXPECT_TRUE(log.Saw(">> ASSERTION FAILED BOOL IS FALSE: Invalid situation"));
  EXPECT_EQ(0, ReadInteger("ClipStates"));
  EXPECT_EQ(0, Recorded()->notices.back().kind);
}

TEST_F(ClipProfileModeTest, NoticesGoToEachObserverOnceWithTheViewAsSender) {
  VORIPlxClippingObserver_var second = VORTestClipObserver::Create();
  ASSERT_EQ(S_OK, clipping->AddClipObserver(second));
  // Adding the same observer again succeeds without a second entry, so the rectangle below reaches
  // it once and one removal is enough.
  ASSERT_EQ(S_OK, clipping->AddClipObserver(second));
  DefineRectangle();
  EXPECT_EQ(std::vector<int>({3}), VORTestClipObserver::From(second)->Kinds());
  ASSERT_EQ(1u, Recorded()->notices.size());
  // _Record keeps the implementation pointer of the sender, so the view has to be compared through
  // GetImpl too.
  EXPECT_EQ(view->GetImpl(), Recorded()->notices[0].sender);

  ASSERT_EQ(S_OK, clipping->RemoveClipObserver(second));
  DefineCircle();
  // The removed observer stays at its one notice while the fixture's recorder gets the circle as
  // its second.
  EXPECT_EQ(1u, VORTestClipObserver::From(second)->notices.size());
  EXPECT_EQ(2u, Recorded()->notices.size());
}

TEST_F(ClipProfileModeTest, ANullObserverIsRefused) {
  EXPECT_EQ(E_UNEXPECTED, clipping->AddClipObserver(nullptr));
  EXPECT_EQ(E_UNEXPECTED, clipping->RemoveClipObserver(nullptr));
  // One assertion for each of the two calls.
  EXPECT_EQ(2u, log.Assertions().size());
  EXPECT_TRUE(log.Saw(">> ASSERTION FAILED ON POINTER :  [File:"));
}

TEST(ClipChangeOperation, CallsTheObserverOperationOfItsKindOnly) {
  VORLogCapture log;
  VORIPlxClippingObserver_var observer = VORTestClipObserver::Create();
  // The operation only passes the sender on, so any object will do. This one offers no clipping,
  // and _Record notes -1 as its mode.
  VORIPlxClippingObserver_var sender = VORTestClipObserver::Create();
  for (int kind = 0; kind <= 8; ++kind) {
    VORMelClipChangeOperation notice(sender, kind);
    EXPECT_EQ(S_OK, notice.Invoke(observer)) << kind;
  }
  // _Record is given a fixed number by each observer method, so this order proves that kind n
  // reaches the method numbered n and no other.
  EXPECT_EQ(std::vector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8}), VORTestClipObserver::From(observer)->Kinds());
  EXPECT_EQ(sender->GetImpl(), VORTestClipObserver::From(observer)->notices[4].sender);
  EXPECT_TRUE(log.Assertions().empty());

  // The first values outside 0 to 8. They are refused when invoked, not when the operation is
  // built.
  for (int kind : {9, -1}) {
    log.Clear();
    VORMelClipChangeOperation notice(sender, kind);
    EXPECT_EQ(E_FAIL, notice.Invoke(observer)) << kind;
    EXPECT_TRUE(log.Saw("Unexcpected value!")) << kind;
  }
  EXPECT_EQ(9u, VORTestClipObserver::From(observer)->notices.size());
}

TEST(ClipChangeOperation, WithoutASenderOrAnObserverNothingIsCalled) {
  VORLogCapture log;
  VORIPlxClippingObserver_var observer = VORTestClipObserver::Create();
  VORMelClipChangeOperation orphan(nullptr, 0);
  // The missing sender is already logged by the constructor; Invoke then refuses without reaching
  // the observer.
  EXPECT_TRUE(log.Saw("iSender invalid"));
  EXPECT_EQ(E_UNEXPECTED, orphan.Invoke(observer));
  VORMelClipChangeOperation notice(observer, 0);
  // A valid object that does not implement the observer interface, as opposed to a null one.
  VORBaseUnknown_var notAnObserver = VORTestPosition3D::Create(VORMathPlane());
  EXPECT_EQ(E_UNEXPECTED, notice.Invoke(notAnObserver));
  EXPECT_TRUE(VORTestClipObserver::From(observer)->notices.empty());
}

TEST_F(ClipProfileModeTest, AnUnauthorisedViewAnswersSFalseAndLeavesOutputsAlone) {
  VORIPlxClipping_var adapter = VORTestClippingAdapter::Create(view);
  VORTestClippingAdapter::From(adapter)->authorized = false;
  // 9 is no mode, and the other outputs also start from values no answer here would give, so the
  // checks at the end reveal any write.
  Mode mode = static_cast<Mode>(9);
  bool flag = true;
  double value = 42, a = 42, b = 42, c = 42;
  VORMathPoint2D center(4, 2);
  VORListValVORMathPoint2D points{{1, 1}};
  VORPlxClipProfileVP vp(false, 9, 9, 9, 9, 9);
  // No rectangle is defined, which would give E_FAIL on an authorised view. S_FALSE shows that
  // authorisation is asked before the data.
  EXPECT_EQ(S_FALSE, adapter->SetClipProfileMode(VORIPlxClipping::Rectangle));
  EXPECT_EQ(S_FALSE, adapter->GetClipProfileMode(mode));
  EXPECT_EQ(S_FALSE, adapter->SetClipCircle(VORMathPoint2D(0, 0), 1));
  EXPECT_EQ(S_FALSE, adapter->IsClipCircleDefined(flag));
  EXPECT_EQ(S_FALSE, adapter->GetClipCircle(center, value));
  EXPECT_EQ(S_FALSE, adapter->SetClipPolygon(VORListValVORMathPoint2D{{0, 0}, {1, 0}, {0, 1}}));
  EXPECT_EQ(S_FALSE, adapter->IsClipPolygonDefined(flag));
  EXPECT_EQ(S_FALSE, adapter->GetClipPolygon(points));
  EXPECT_EQ(S_FALSE, adapter->SetClipRectangle(0, 1, 0, 1));
  EXPECT_EQ(S_FALSE, adapter->IsClipRectangleDefined(flag));
  EXPECT_EQ(S_FALSE, adapter->GetClipRectangle(value, a, b, c));
  EXPECT_EQ(S_FALSE, adapter->SetClipProfileVP(VORPlxClipProfileVP()));
  EXPECT_EQ(S_FALSE, adapter->GetClipProfileVP(vp));
  EXPECT_EQ(S_FALSE, adapter->SetBackClippingOffset(1));
  EXPECT_EQ(S_FALSE, adapter->IsBackClippingOffsetDefined(flag));
  EXPECT_EQ(S_FALSE, adapter->GetBackClippingOffset(value));
  EXPECT_EQ(S_FALSE, adapter->SetBackClippingActivation(true));
  EXPECT_EQ(S_FALSE, adapter->GetBackClippingActivation(flag));
  EXPECT_EQ(S_FALSE, adapter->SetFrontClippingOffset(1));
  EXPECT_EQ(S_FALSE, adapter->IsFrontClippingOffsetDefined(flag));
  EXPECT_EQ(S_FALSE, adapter->GetFrontClippingOffset(value));
  EXPECT_EQ(S_FALSE, adapter->SetFrontClippingActivation(true));
  EXPECT_EQ(S_FALSE, adapter->GetFrontClippingActivation(flag));
  EXPECT_EQ(9, static_cast<int>(mode));
  EXPECT_TRUE(flag);
  EXPECT_EQ(42, value);
  EXPECT_EQ(VORMathPoint2D(4, 2), center);
  EXPECT_EQ(1, points.Size());
  EXPECT_EQ(VORPlxClipProfileVP(false, 9, 9, 9, 9, 9), vp);
  // Stands for the setters: none of them has marked an offset as defined.
  EXPECT_EQ(0, ReadInteger("pClipInit"));
  // Observers still come and go.
  VORIPlxClippingObserver_var extra = VORTestClipObserver::Create();
  EXPECT_EQ(S_OK, adapter->AddClipObserver(extra));
  EXPECT_EQ(S_OK, adapter->RemoveClipObserver(extra));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(ClipProfileModeTest, WithoutAFeatureReadersAnswerEmptyAndWritersRefuse) {
  VORIPlxClipping_var adapter = VORTestClippingAdapter::Create(nullptr);
  Mode mode = VORIPlxClipping::Circle;
  bool flag = true;
  double value = 42, a = 42, b = 42, c = 42;
  EXPECT_EQ(S_OK, adapter->GetClipProfileMode(mode));
  EXPECT_EQ(VORIPlxClipping::None, mode);
  // These seven readers share one signature, so a single loop over member pointers covers them.
  // The flag is set to true before each call to prove that false is written.
  for (auto reader : {&VORIPlxClipping::IsClipRectangleDefined, &VORIPlxClipping::IsClipCircleDefined,
                      &VORIPlxClipping::IsClipPolygonDefined, &VORIPlxClipping::IsBackClippingOffsetDefined,
                      &VORIPlxClipping::IsFrontClippingOffsetDefined, &VORIPlxClipping::GetBackClippingActivation,
                      &VORIPlxClipping::GetFrontClippingActivation}) {
    flag = true;
    EXPECT_EQ(S_OK, ((*adapter).*reader)(flag));
    EXPECT_FALSE(flag);
  }
  // With no feature the answer is S_FALSE and no assertion, whereas a view that merely lacks a
  // rectangle answers E_UNEXPECTED.
  EXPECT_EQ(S_FALSE, adapter->GetClipRectangle(value, a, b, c));
  EXPECT_EQ(S_FALSE, adapter->GetBackClippingOffset(value));
  EXPECT_EQ(S_FALSE, adapter->GetFrontClippingOffset(value));
  EXPECT_EQ(42, value);
  EXPECT_TRUE(log.Assertions().empty());

  // None is what the getter has just reported, yet the call is refused: the feature is required
  // before the comparison with the current mode.
  EXPECT_EQ(E_UNEXPECTED, adapter->SetClipProfileMode(VORIPlxClipping::None));
  EXPECT_EQ(E_UNEXPECTED, adapter->SetClipRectangle(0, 1, 0, 1));
  EXPECT_EQ(E_UNEXPECTED, adapter->SetBackClippingOffset(1));
  EXPECT_EQ(E_UNEXPECTED, adapter->SetFrontClippingActivation(true));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

TEST_F(ClipProfileModeTest, AViewThatCannotBeTheSenderKeepsTheWriteButAnnouncesNothing) {
  VORIPlxClipping_var adapter = VORTestClippingAdapter::Create(view);
  VORIPlxClippingObserver_var recorder = VORTestClipObserver::Create();
  ASSERT_EQ(S_OK, adapter->AddClipObserver(recorder));
  // From here on GetEventSenderObject returns an empty handle, so no notice can be built.
  VORTestClippingAdapter::From(adapter)->useOwnSender = false;
  EXPECT_EQ(E_UNEXPECTED, adapter->SetClipRectangle(0, 1, 0, 1));
  // The rectangle is written before its sender is requested, so an error from this setter does not
  // mean that the model is unchanged.
  EXPECT_EQ(VORClipRectangleMask, ReadInteger("pClipInit"));
  EXPECT_EQ(E_UNEXPECTED, adapter->SetClipProfileMode(VORIPlxClipping::Rectangle));
  EXPECT_EQ(0, ReadInteger("ClipStates")) << "the mode takes its sender before it writes";
  EXPECT_TRUE(VORTestClipObserver::From(recorder)->notices.empty());
  // TearDown removes only the fixture's observer from the fixture's adapter; this pair has to be
  // undone here.
  adapter->RemoveClipObserver(recorder);
}

TEST_F(ClipProfileModeTest, WithoutToleranceManagerTheSettersRefuse) {
  VORIPlxClipping_var adapter = VORTestClippingAdapter::Create(view);
  // The bounds come from this manager. Without it the setters cannot check their input, so they
  // refuse valid values rather than store them unchecked.
  VORTestClippingAdapter::From(adapter)->tolerances = nullptr;
  EXPECT_EQ(E_UNEXPECTED, adapter->SetClipRectangle(0, 1, 0, 1));
  EXPECT_EQ(E_UNEXPECTED, adapter->SetClipCircle(VORMathPoint2D(0, 0), 1));
  EXPECT_EQ(E_UNEXPECTED, adapter->SetClipPolygon(VORListValVORMathPoint2D{{0, 0}, {10, 0}, {0, 10}}));
  EXPECT_EQ(E_UNEXPECTED, adapter->SetBackClippingOffset(1));
  EXPECT_EQ(E_UNEXPECTED, adapter->SetFrontClippingOffset(1));
  // One assertion per setter, five in all.
  EXPECT_EQ(5u, log.Assertions().size());
  EXPECT_EQ(0, ReadInteger("pClipInit"));
}

TEST_F(ClipProfileModeTest, TwoAdaptersOnOneFeatureSeeTheSameClipping) {
  VORIPlxClipping_var other = VORTestClippingAdapter::Create(view);
  DefineRectangle();
  // The rectangle was defined through the view's own adapter, and this one finds it because the
  // data lives in the feature. Observers, in contrast, belong to the adapter they were added to.
  ASSERT_EQ(S_OK, other->SetClipProfileMode(VORIPlxClipping::Rectangle));
  EXPECT_EQ(VORIPlxClipping::Rectangle, ModeOf(clipping));
  // The notice went to the other adapter's observers: this view's recorder only saw its own rectangle.
  EXPECT_EQ(std::vector<int>({3}), Recorded()->Kinds());
}
