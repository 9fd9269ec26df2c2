/*
 * Exercises the toolbox helpers that decide whether a breakout may be activated, whether a profile
 * and plane can define one, and that refresh the display by switching the clipping away from its
 * state and back. Tests set the state on a recorder behind a test feature, call the helper, then
 * compare its answer with the recorder and the assertion log. Profiles, refresh states and refused
 * switches are driven by tables, whose names become the test names.
 */
#include <cmath>
#include <memory>
#include <vector>

#include "Clipping3DTestSupport.h"
#include "VORMel3DClippingToolbox.h"

namespace {

// Points owned by the test, listed by pointer as the toolbox takes them.
struct Profile {
  explicit Profile(const std::vector<VORMathPoint2D>& iPoints) {
    for (const VORMathPoint2D& p : iPoints) {
      // Each point gets its own allocation because the list keeps plain pointers: when the vector
      // grows, the unique_ptrs move but the points stay where they are.
      owned.push_back(std::make_unique<VORMathPoint2D>(p));
      list.Append(owned.back().get());
    }
  }
  // Must live as long as the list is in use, since the list does not own what it points to.
  std::vector<std::unique_ptr<VORMathPoint2D>> owned;
  VORListPtrVORMathPoint2D list;
};

TEST_F(Clipping3DTest, BreakoutActivationFollowsTheClipping) {
  VORBaseUnknown_var clipping = NewFeature(kClippingType);
  VORIMelBreakoutClippingManager_var manager(clipping._raw());
  ASSERT_TRUE(manager);
  EXPECT_EQ(S_OK, VORMel3DClippingToolbox::CheckBreakoutActivation(manager));
  VORTest3DClipping::Of(clipping)->active = true;
  // An active 3D clipping is an ordinary refusal: E_FAIL, with no assertion. Only a missing object
  // is reported in the log.
  EXPECT_EQ(E_FAIL, VORMel3DClippingToolbox::CheckBreakoutActivation(manager));
  EXPECT_TRUE(log.Assertions().empty());

  EXPECT_EQ(E_UNEXPECTED, VORMel3DClippingToolbox::CheckBreakoutActivation(nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
  log.Clear();
  // Here the manager handle is valid but no clipping can be reached from it, which ends in the
  // same error as a null manager.
  VORBaseUnknown_var lonely = NewFeature(kManagerOnlyType);
  EXPECT_EQ(E_UNEXPECTED,
            VORMel3DClippingToolbox::CheckBreakoutActivation(VORIMelBreakoutClippingManager_var(lonely._raw())));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

struct ProfileCase {
  const char* name;
  std::vector<VORMathPoint2D> points;
  bool expected;
};

class BreakoutProfileTest : public Clipping3DTest, public testing::WithParamInterface<ProfileCase> {};

// Going round the closed profile, the turns at its corners must add up to one full circle in
// either direction. Refusing a bad profile is a normal answer, so the log stays empty.
TEST_P(BreakoutProfileTest, ProfileMustTurnRoundOnce) {
  VORBaseUnknown_var clipping = NewFeature(kClippingType);
  Profile profile(GetParam().points);
  EXPECT_EQ(GetParam().expected,
            VORMel3DClippingToolbox::CheckBreakoutValidity(VORIMel3DClipping_var(clipping._raw()), VORMathOIJ,
                                                           profile.list));
  EXPECT_TRUE(log.Assertions().empty());
}

// The concave case turns by about 90, 146, -113, 146 and 90 degrees, 360 in all, so a notch is
// accepted. The figure of eight turns by -135, -135, 135 and 135, which adds up to 0, and is
// refused. Fewer than three points enclose nothing, and a NaN coordinate gives no usable angle.
INSTANTIATE_TEST_SUITE_P(
    Profiles, BreakoutProfileTest,
    testing::Values(ProfileCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
                    ProfileCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
                    ProfileCase{"Concave", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, true},
                    ProfileCase{"TwoPoints", {{0, 0}, {1, 0}}, false},
                    ProfileCase{"NoPoint", {}, false},
                    ProfileCase{"FigureOfEight", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
                    ProfileCase{"NotFinite", {{0, 0}, {std::nan(""), 0}, {0, 1}}, false}),
    [](const testing::TestParamInfo<ProfileCase>& iInfo) { return std::string(iInfo.param.name); });

TEST_F(Clipping3DTest, BreakoutValidityRefusesBadPlaneAndInput) {
  VORBaseUnknown_var clipping = NewFeature(kClippingType);
  Profile triangle({{0, 0}, {1, 0}, {0, 1}});
  VORIMel3DClipping_var handle(clipping._raw());

  // A zero vector gives the plane no direction. The tilted plane away from the origin, used next,
  // shows that position and orientation are otherwise free.
  VORMathPlane flat(VORMathPoint(0, 0, 0), VORMathVector(0, 0, 0));
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckBreakoutValidity(handle, flat, triangle.list));
  EXPECT_TRUE(VORMel3DClippingToolbox::CheckBreakoutValidity(
      handle, VORMathPlane(VORMathPoint(3, 3, 3), VORMathVector(1, 1, 0)), triangle.list));
  EXPECT_TRUE(log.Assertions().empty());

  // A hole in the list is refused instead of being read through.
  VORListPtrVORMathPoint2D holed;
  // The list counts from 1, so the hole sits between the first and last triangle points. With
  // three entries, the list is not refused just for being too short.
  holed.Append(triangle.list[1]);
  holed.Append(nullptr);
  holed.Append(triangle.list[3]);
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckBreakoutValidity(handle, VORMathOIJ, holed));
  EXPECT_TRUE(log.Saw("ON POINTER "));

  log.Clear();
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckBreakoutValidity(nullptr, VORMathOIJ, triangle.list));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
  log.Clear();
  // A feature that yields no usable clipping handle is answered like a null one.
  VORBaseUnknown_var untolerated = NewFeature(kUntoleratedClippingType);
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckBreakoutValidity(VORIMel3DClipping_var(untolerated._raw()), VORMathOIJ,
                                                              triangle.list));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

struct RefreshCase {
  const char* name;
  bool active, breakoutActive;
  // Values the clipping is expected to be switched to, in call order.
  std::vector<bool> switches;
};

class RefreshVisuTest : public Clipping3DTest, public testing::WithParamInterface<RefreshCase> {};

// The refresh switches to the opposite value and then back, so the order of the calls depends on
// the starting state while the final activation does not.
TEST_P(RefreshVisuTest, SwitchesTwiceAndKeepsTheActivation) {
  const RefreshCase& c = GetParam();
  VORBaseUnknown_var clipping = NewFeature(kClippingType);
  VORTest3DClipping* recorder = VORTest3DClipping::Of(clipping);
  recorder->active = c.active;
  recorder->breakoutActive = c.breakoutActive;
  EXPECT_EQ(S_OK, VORMel3DClippingToolbox::RefreshVisu(VORIMel3DClipping_var(clipping._raw())));
  EXPECT_EQ(c.switches, recorder->switches);
  EXPECT_EQ(c.active, recorder->active);
}

// An active clipping goes false then true, an inactive one true then false. With an active
// breakout no switch is tried at all, and the refresh still answers S_OK.
INSTANTIATE_TEST_SUITE_P(States, RefreshVisuTest,
                         testing::Values(RefreshCase{"Active", true, false, {false, true}},
                                         RefreshCase{"Inactive", false, false, {true, false}},
                                         RefreshCase{"InactiveWithBreakout", false, true, {}}),
                         [](const testing::TestParamInfo<RefreshCase>& iInfo) { return std::string(iInfo.param.name); });

struct RefusedSwitchCase {
  const char* name;
  bool active;
  // refuseCall is the number, from 1, of the first switch to be refused; refusals is how many in a
  // row are refused from there.
  int refuseCall, refusals;
  HRESULT answer;
  bool activeAfter;
};

class RefusedSwitchTest : public Clipping3DTest, public testing::WithParamInterface<RefusedSwitchCase> {};

TEST_P(RefusedSwitchTest, TheActivationComesBackOrTheCallerIsTold) {
  const RefusedSwitchCase& c = GetParam();
  VORBaseUnknown_var clipping = NewFeature(kClippingType);
  VORTest3DClipping* recorder = VORTest3DClipping::Of(clipping);
  recorder->active = c.active;
  recorder->refuseCall = c.refuseCall;
  recorder->refusals = c.refusals;
  EXPECT_EQ(c.answer, VORMel3DClippingToolbox::RefreshVisu(VORIMel3DClipping_var(clipping._raw())));
  EXPECT_EQ(c.activeAfter, recorder->active);
  // An assertion is expected exactly when the answer is an error.
  EXPECT_EQ(c.answer != S_OK, log.Saw("BOOL IS FALSE"));
}

// A refused first switch has changed nothing, so the answer is S_OK. With {true, 2, 1}, call 1
// switches off, call 2 is refused and a further try switches back on: the state is restored but
// the caller still gets E_UNEXPECTED. With two refusals that further try fails too and the
// clipping stays off.
INSTANTIATE_TEST_SUITE_P(
    States, RefusedSwitchTest,
    testing::Values(RefusedSwitchCase{"FirstRefused", true, 1, 1, S_OK, true},
                    RefusedSwitchCase{"SecondRefusedOnce", true, 2, 1, E_UNEXPECTED, true},
                    RefusedSwitchCase{"SecondRefusedForGood", true, 2, 2, E_UNEXPECTED, false},
                    RefusedSwitchCase{"SecondRefusedWhenInactive", false, 2, 1, E_UNEXPECTED, false}),
    [](const testing::TestParamInfo<RefusedSwitchCase>& iInfo) { return std::string(iInfo.param.name); });

TEST_F(Clipping3DTest, RefreshVisuOfNothingFails) {
  EXPECT_EQ(E_UNEXPECTED, VORMel3DClippingToolbox::RefreshVisu(nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));
}

}  // namespace
