// The back and front depth planes of a view: offsets, the pair rule, activation and the box exclusion.
#include "ClippingTestSupport.h"
#include "VORClipID.h"

class DepthClippingTest : public ClippingViewTest {
 protected:
  // This getter and the two below report a failed call without stopping the test, and then return
  // the initial value. A false or 0 result therefore means something only if no failure was
  // reported with it.
  bool BackActive() {
    bool active = false;
    EXPECT_EQ(S_OK, clipping->GetBackClippingActivation(active));
    return active;
  }
  bool FrontActive() {
    bool active = false;
    EXPECT_EQ(S_OK, clipping->GetFrontClippingActivation(active));
    return active;
  }
  double FrontOffset() {
    double f = 0;
    EXPECT_EQ(S_OK, clipping->GetFrontClippingOffset(f));
    return f;
  }
};

TEST_F(DepthClippingTest, TheBackOffsetIsStoredNegatedAndStartsInactive) {
  EXPECT_EQ(S_OK, clipping->SetBackClippingOffset(5));
  // The slots run left, right, top, bottom, back, front. Offset 5 lands in slot 4 as -5, and the
  // getter turns the sign again to give back 5.
  EXPECT_EQ(std::vector<double>({0, 0, 0, 0, -5, 0}), ReadDoubles("ClipOffsets"));
  EXPECT_EQ(VORClipF, ReadInteger("pClipInit"));
  double b = 0;
  EXPECT_EQ(S_OK, clipping->GetBackClippingOffset(b));
  EXPECT_EQ(5, b);
  bool defined = false;
  EXPECT_EQ(S_OK, clipping->IsBackClippingOffsetDefined(defined));
  EXPECT_TRUE(defined);
  // The variable still holds true from the back plane, so the check that follows proves this call
  // wrote false.
  EXPECT_EQ(S_OK, clipping->IsFrontClippingOffsetDefined(defined));
  EXPECT_FALSE(defined);
  EXPECT_FALSE(BackActive());

  EXPECT_EQ(S_OK, clipping->SetFrontClippingOffset(7));
  // The front offset keeps its sign, so 7 is stored as 7.
  EXPECT_EQ(std::vector<double>({0, 0, 0, 0, -5, 7}), ReadDoubles("ClipOffsets"));
  EXPECT_EQ(7, FrontOffset());
  EXPECT_EQ(std::vector<int>({5, 7}), Recorded()->Kinds());
}

TEST_F(DepthClippingTest, OffsetsUpToTheBoundAreTakenAndBeyondOrNotANumberRefusedQuietly) {
  // The bound itself is allowed with either sign. Both slots end up holding -t0: the back one
  // because its offset t0 is negated, the front one because -t0 is stored as given.
  EXPECT_EQ(S_OK, clipping->SetBackClippingOffset(t0));
  EXPECT_EQ(S_OK, clipping->SetFrontClippingOffset(-t0));
  Recorded()->notices.clear();
  // The first two values are the nearest doubles beyond the bound, which pins the limit down
  // exactly. NaN needs its own entry because it fails every ordered comparison, so a check written
  // as a plain "too large" test would let it through.
  const double refused[] = {std::nextafter(t0, 2 * t0), -std::nextafter(t0, 2 * t0), NAN, INFINITY, -INFINITY};
  for (double offset : refused) {
    EXPECT_EQ(E_FAIL, clipping->SetBackClippingOffset(offset)) << offset;
    EXPECT_EQ(E_FAIL, clipping->SetFrontClippingOffset(offset)) << offset;
  }
  // An offset refused for its range sends no notice, unlike one refused by the pair rule, which is
  // still announced.
  EXPECT_TRUE(Recorded()->notices.empty());
  EXPECT_TRUE(log.Assertions().empty());
  EXPECT_EQ(std::vector<double>({0, 0, 0, 0, -t0, -t0}), ReadDoubles("ClipOffsets"));
}

TEST_F(DepthClippingTest, AnUnchangedOffsetIsStillAnnounced) {
  ASSERT_EQ(S_OK, clipping->SetBackClippingOffset(5));
  // From here a write of the offsets would fail, so the S_OK below shows that an equal offset is
  // not written again. The notice is sent all the same, hence 5 twice.
  VORSpecFaults::FailWrites(view, "ClipOffsets");
  EXPECT_EQ(S_OK, clipping->SetBackClippingOffset(5));
  EXPECT_EQ(std::vector<int>({5, 5}), Recorded()->Kinds());
}

TEST_F(DepthClippingTest, ThePairRuleHoldsOnlyWhileTheOtherPlaneIsActive) {
  // Both accepted while neither plane is active, although f = -10 is not above -b = -5.
  EXPECT_EQ(S_OK, clipping->SetBackClippingOffset(5));
  EXPECT_EQ(S_OK, clipping->SetFrontClippingOffset(-10));
  EXPECT_EQ(S_OK, clipping->SetBackClippingActivation(true));
  Recorded()->notices.clear();
  // Activation applies the pair rule to the offsets stored earlier: the front offset -10 is not
  // above -5, so the plane stays off and nothing is announced.
  EXPECT_EQ(E_FAIL, clipping->SetFrontClippingActivation(true));
  EXPECT_FALSE(FrontActive());
  EXPECT_TRUE(Recorded()->notices.empty());

  // With the back plane active at 5, the front plane must stay strictly above -5.
  EXPECT_EQ(E_FAIL, clipping->SetFrontClippingOffset(-5));
  // The refused -5 was equal to the limit, not above it, and the earlier -10 is kept.
  EXPECT_EQ(-10, FrontOffset());
  EXPECT_EQ(std::vector<int>({7}), Recorded()->Kinds()) << "a refused offset is still announced";
  // -4.9 is above -5, so the offset is taken and the front plane can then be switched on.
  EXPECT_EQ(S_OK, clipping->SetFrontClippingOffset(-4.9));
  EXPECT_EQ(-4.9, FrontOffset());
  EXPECT_EQ(S_OK, clipping->SetFrontClippingActivation(true));
  EXPECT_TRUE(FrontActive());
  // And the back plane, now that the front one is active, must stay behind it.
  EXPECT_EQ(E_FAIL, clipping->SetBackClippingOffset(4.9));
  // A back offset of 4.9 would put the plane at -4.9, level with the front one, and is refused.
  // With 5.5 it lies at -5.5, behind -4.9, and is accepted.
  EXPECT_EQ(S_OK, clipping->SetBackClippingOffset(5.5));
}

TEST_F(DepthClippingTest, SwitchingOnNeedsAnOffsetAndSwitchingIsAnnouncedOnlyOnChange) {
  // No front offset has been set, so there is nothing to switch on. The answer is E_UNEXPECTED
  // here, while the pair rule and an active box answer E_FAIL.
  EXPECT_EQ(E_UNEXPECTED, clipping->SetFrontClippingActivation(true));
  EXPECT_TRUE(Recorded()->notices.empty());
  ASSERT_EQ(S_OK, clipping->SetBackClippingOffset(2));
  Recorded()->notices.clear();
  EXPECT_EQ(S_OK, clipping->SetBackClippingActivation(true));
  // Repeats the call to show that a switch without change succeeds silently: the two calls
  // together send a single 6.
  EXPECT_EQ(S_OK, clipping->SetBackClippingActivation(true));
  EXPECT_EQ(std::vector<int>({6}), Recorded()->Kinds());
  EXPECT_EQ(S_OK, clipping->SetBackClippingActivation(false));
  EXPECT_FALSE(BackActive());
  double b = 0;
  EXPECT_EQ(S_OK, clipping->GetBackClippingOffset(b));
  EXPECT_EQ(2, b) << "switching off keeps the offset";
  EXPECT_EQ(std::vector<int>({6, 6}), Recorded()->Kinds());
}

TEST_F(DepthClippingTest, AnUndefinedOffsetCannotBeRead) {
  // The starting value 3 shows that a refused read leaves the caller's variable untouched.
  double f = 3;
  EXPECT_EQ(E_UNEXPECTED, clipping->GetFrontClippingOffset(f));
  EXPECT_EQ(3, f);
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}

TEST_F(DepthClippingTest, DepthPlanesAndTheRectangleAreIndependentPairs) {
  ASSERT_EQ(S_OK, clipping->SetClipRectangle(-1, 1, -1, 1));
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
  ASSERT_EQ(S_OK, clipping->SetBackClippingOffset(3));
  ASSERT_EQ(S_OK, clipping->SetBackClippingActivation(true));
  // The rectangle is stored as left, right, top, bottom although the setter takes bottom before
  // top, so its last two values appear as 1, -1. The back plane's -3 goes into its own slot beside
  // them.
  EXPECT_EQ(std::vector<double>({-1, 1, 1, -1, -3, 0}), ReadDoubles("ClipOffsets"));
  EXPECT_EQ(VORClipRectangleMask | VORClipF, ReadInteger("ClipStates"));
  // Leaving the rectangle mode clears the four rectangle bits only, so the back plane stays
  // active.
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::None));
  EXPECT_EQ(VORClipF, ReadInteger("ClipStates"));
}

class BoxClippingExclusionTest : public ClippingViewTest {
 protected:
  // The boxed view is separate from the base fixture's view, and is reached both through its
  // clipping and through its box interface.
  void SetUp() override {
    ClippingViewTest::SetUp();
    boxed = NewView(kBoxedViewType, kTestCatalog);
    boxedClipping = boxed;
    box = boxed;
    ASSERT_TRUE(boxedClipping && box);
  }
  void TearDown() override {
    // Both interfaces and the view are let go before the base fixture tears down.
    box = nullptr;
    boxedClipping = nullptr;
    boxed = nullptr;
    ClippingViewTest::TearDown();
  }
  VORBaseUnknown_var boxed;
  VORIPlxClipping_var boxedClipping;
  VORIMel3DBoxClipping_var box;
};

TEST_F(BoxClippingExclusionTest, AnActiveBoxRefusesTheRectangleAndEveryDepthActivation) {
  // The boxed view gets an observer of its own, which is removed again at the end of the test.
  VORIPlxClippingObserver_var recorder = VORTestClipObserver::Create();
  ASSERT_EQ(S_OK, boxedClipping->AddClipObserver(recorder));
  ASSERT_EQ(S_OK, boxedClipping->SetClipRectangle(-1, 1, -1, 1));
  ASSERT_EQ(S_OK, boxedClipping->SetBackClippingOffset(3));
  // Switched on before the box is, so that the test can later ask for switching off and for a
  // switch that changes nothing.
  ASSERT_EQ(S_OK, boxedClipping->SetBackClippingActivation(true));
  ASSERT_EQ(S_OK, boxedClipping->SetFrontClippingOffset(3));
  box->SetBoxActivation(true);
  // The preparation has sent notices and may have logged, so both records start empty for the
  // refusals.
  VORTestClipObserver::From(recorder)->notices.clear();
  log.Clear();

  EXPECT_EQ(E_FAIL, boxedClipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
  EXPECT_EQ(E_FAIL, boxedClipping->SetBackClippingActivation(false)) << "switching off is refused too";
  EXPECT_EQ(E_FAIL, boxedClipping->SetBackClippingActivation(true)) << "even when nothing would change";
  EXPECT_EQ(E_FAIL, boxedClipping->SetFrontClippingActivation(true));
  // The refusals are quiet: the caller gets E_FAIL, but no assertion is logged and no observer is
  // told.
  EXPECT_TRUE(log.Assertions().empty());
  EXPECT_TRUE(VORTestClipObserver::From(recorder)->notices.empty());
  bool active = false;
  EXPECT_EQ(S_OK, boxedClipping->GetBackClippingActivation(active));
  EXPECT_TRUE(active);

  // Offsets, circles and the other modes are the box's no concern.
  EXPECT_EQ(S_OK, boxedClipping->SetBackClippingOffset(4));
  EXPECT_EQ(S_OK, boxedClipping->SetClipCircle(VORMathPoint2D(0, 0), 2));
  EXPECT_EQ(S_OK, boxedClipping->SetClipProfileMode(VORIPlxClipping::Circle));

  box->SetBoxActivation(false);
  // The same requests succeed once the box is off. The front offset 3 is above -4, the negated
  // back offset set just before, so the pair rule allows the activation.
  EXPECT_EQ(S_OK, boxedClipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
  EXPECT_EQ(S_OK, boxedClipping->SetFrontClippingActivation(true));
  boxedClipping->RemoveClipObserver(recorder);
}

TEST_F(BoxClippingExclusionTest, AViewWhoseBoxIsNotActiveTakesTheRectangle) {
  // This view has a box too, so the test shows that the box must be active, not merely present, to
  // exclude the rectangle.
  ASSERT_FALSE(VORIMel3DBoxClipping_var(view)->GetBoxActivation());
  ASSERT_EQ(S_OK, clipping->SetClipRectangle(-1, 1, -1, 1));
  EXPECT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
}
