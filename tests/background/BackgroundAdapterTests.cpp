// The background settings of a layout view: what is stored, what is only announced, the notices and their order,
// and the answers on views whose attributes are missing, unvalued or corrupt.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VORHostBackgroundView.h"
#include "VORHostDocument.h"
#include "VORIPlxBckgndVisuSet.h"
#include "VORISpecAttrAccess.h"
#include "VORLogCapture.h"
#include "VORMelAttrAccessToolbox.h"

typedef VORIPlxBckgndVisuGet::VORPlxBckgndDisplayMode Mode;

// Records each notice as text; checks that the sender is the view's own VORIPlxBckgndVisuGet.
class VORTestBckgndListener : public VORIPlxBckgndVisuListener {
  VOR_DECLARE_CLASS(VORTestBckgndListener)
 public:
  // std::to_string promotes the unsigned char flags to int, so they print as digits such as "0>1",
  // not as characters.
  HRESULT PreHasBackgroundChanged(VORIPlxBckgndVisuGet* iSender, unsigned char* iOld, unsigned char* iNew) override {
    return Note(iSender, "pre-has " + std::to_string(*iOld) + ">" + std::to_string(*iNew));
  }
  HRESULT PostHasBackgroundChanged(VORIPlxBckgndVisuGet* iSender, unsigned char* iOld, unsigned char* iNew) override {
    return Note(iSender, "post-has " + std::to_string(*iOld) + ">" + std::to_string(*iNew));
  }
  HRESULT PreDisplayModeChanged(VORIPlxBckgndVisuGet* iSender, int* iOld, int* iNew) override {
    // The hook runs while the setter is still waiting for its pre notice, so a test can change the
    // view between the reading of the old mode and the writing of the new one.
    if (onPreMode) onPreMode();
    return Note(iSender, "pre-mode " + std::to_string(*iOld) + ">" + std::to_string(*iNew));
  }
  HRESULT PostDisplayModeChanged(VORIPlxBckgndVisuGet* iSender, int* iOld, int* iNew) override {
    return Note(iSender, "post-mode " + std::to_string(*iOld) + ">" + std::to_string(*iNew));
  }
  HRESULT PreBckgnd2DModeChanged(VORIPlxBckgndVisuGet* iSender) override { return Note(iSender, "pre-2d"); }
  HRESULT PostBckgnd2DModeChanged(VORIPlxBckgndVisuGet* iSender) override { return Note(iSender, "post-2d"); }
  HRESULT Bckgnd3DBackgroundModeIn(VORIPlxBckgndVisuGet* iSender) override { return Note(iSender, "3d-in"); }
  HRESULT Bckgnd3DBackgroundModeOut(VORIPlxBckgndVisuGet* iSender) override { return Note(iSender, "3d-out"); }
  HRESULT CustomRenderStyleChanged(VORIPlxBckgndVisuGet* iSender, unsigned int iStyle) override {
    return Note(iSender, "style " + std::to_string(iStyle));
  }
  // Adds " (stranger)" when the sender is null or belongs to another object, so a wrong sender
  // breaks the exact comparisons of the notices and needs no check of its own.
  HRESULT Note(VORIPlxBckgndVisuGet* iSender, const std::string& iText) {
    const bool fromView = iSender && iSender->GetImpl() == view;
    notices.push_back(fromView ? iText : iText + " (stranger)");
    // The setters go on whatever a listener answers.
    return E_FAIL;
  }
  std::vector<std::string> notices;
  // Compared by address only. It must be set before the first notice, or the notices are marked as
  // coming from a stranger.
  const VORBaseUnknown* view = nullptr;
  std::function<void()> onPreMode;
};

VOR_IMPLEMENT_CLASS(VORTestBckgndListener, Implementation, VORIPlxBckgndVisuListener)

namespace {
typedef std::vector<std::string> Notices;

// Starts each test on a view of the Valued kind with a recording listener already registered. A
// test that needs another kind of view calls Open again and goes on with a new view and an empty
// recorder.
class BackgroundTest : public testing::Test {
 protected:
  BackgroundTest() { Open(VORHostBackgroundView::Valued); }
  void Open(VORHostBackgroundView::ViewKind iKind) {
    // Takes the listener off the previous view before the handles move on. On the call from the
    // constructor set is still null and there is nothing to remove.
    if (set) set->RemoveBckgndVisuListener(listener);
    view = VORHostBackgroundView::CreateView(document.Container(), "View", iKind);
    get = view;
    set = view;
    recorder = new VORTestBckgndListener();
    // Set before the listener is registered, so that the first notice can already be matched with
    // its sender.
    recorder->view = view ? view->GetImpl() : nullptr;
    listener.Attach(recorder);
    if (set) set->AddBckgndVisuListener(listener);
  }
  // Writes the attribute directly, past the setters: no notice is sent and the value is not
  // checked, which is how a test plants a corrupt one. A failed ASSERT here leaves this helper,
  // not the test that called it.
  void Store(const char* iName, int iValue) { ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetInteger(view, iName, iValue)); }
  int Stored(const char* iName) {
    // No test expects -100, so a read that leaves the value alone cannot pass for a stored one.
    int value = -100;
    VORMelAttrAccessToolbox::GetInteger(view, iName, value);
    return value;
  }
  HRESULT SetMode(int iMode) {
    // The cast lets a test ask for numbers that the setter has to refuse, such as 5 or -1.
    Mode mode = static_cast<Mode>(iMode);
    return set->SetBckgndDisplayMode(mode);
  }

  // Declared first and so destroyed last, after the handles on the view that was created in it.
  VORHostDocument document;
  VORBaseUnknown_var view;
  VORIPlxBckgndVisuGet_var get;
  VORIPlxBckgndVisuSet_var set;
  // A plain pointer to the object that listener holds, kept to reach the recorded notices; Open
  // replaces both together.
  VORTestBckgndListener* recorder = nullptr;
  VORIPlxBckgndVisuListener_var listener;
};

TEST_F(BackgroundTest, TheHostViewAnswersBothInterfaces) {
  ASSERT_TRUE(view);
  ASSERT_TRUE(get);
  ASSERT_TRUE(set);
  EXPECT_EQ(view->GetImpl(), get->GetImpl());
}

TEST_F(BackgroundTest, EveryReadableModeIsStoredAndAnnouncedBeforeAndAfter) {
  // A fresh Valued view starts at mode 0, so the first round expects "pre-mode 0>3" and "post-mode
  // 0>3". The order 3, 4, 0, 1, 2 makes each round a real change.
  int old = 0;
  for (int mode : {3, 4, 0, 1, 2}) {
    recorder->notices.clear();
    EXPECT_EQ(S_OK, SetMode(mode)) << mode;
    EXPECT_EQ(mode, Stored("BckgndVisuMode"));
    Mode read = Mode::BckgndDisplayMode0;
    EXPECT_EQ(S_OK, get->GetBckgndDisplayMode(read));
    EXPECT_EQ(mode, static_cast<int>(read));
    const std::string change = std::to_string(old) + ">" + std::to_string(mode);
    EXPECT_EQ((Notices{"pre-mode " + change, "post-mode " + change}), recorder->notices);
    old = mode;
  }
}

TEST_F(BackgroundTest, SettingTheCurrentModeStillSendsBothNotices) {
  Store("BckgndVisuMode", 2);
  // The mode setter does not skip an equal value, unlike the 2D flag setter, which stays silent
  // when nothing changes.
  EXPECT_EQ(S_OK, SetMode(2));
  EXPECT_EQ((Notices{"pre-mode 2>2", "post-mode 2>2"}), recorder->notices);
}

TEST_F(BackgroundTest, ACorruptStoredModeIsRefusedByTheGetterAndStopsTheSetterBeforeAnyNotice) {
  Store("BckgndVisuMode", 7);
  VORLogCapture log;
  // Starts at a mode other than the usual 0, to show that the refused read leaves the output as it
  // was.
  Mode read = Mode::BckgndDisplayMode3;
  EXPECT_EQ(E_FAIL, get->GetBckgndDisplayMode(read));
  EXPECT_EQ(Mode::BckgndDisplayMode3, read);
  EXPECT_TRUE(log.Saw("Invalid mode"));
  log.Clear();
  // The setter needs the old mode for its notices and reads it first, so a stored 7 stops even a
  // change to the valid mode 1.
  EXPECT_EQ(E_FAIL, SetMode(1));
  EXPECT_TRUE(log.Saw("Failed to get old mode"));
  EXPECT_TRUE(recorder->notices.empty());
  EXPECT_EQ(7, Stored("BckgndVisuMode"));
}

// A mode the getter would refuse is not stored: it would block every later change of the mode.
TEST_F(BackgroundTest, AnUnreadableModeIsNotStored) {
  Store("BckgndVisuMode", 1);
  // The accepted modes run from 0 to 4: 5 and -1 lie just outside that range, 7 further off.
  for (int mode : {5, -1, 7}) {
    // A new capture for each round, so that the message of an earlier refusal does not count for
    // this one.
    VORLogCapture log;
    EXPECT_EQ(E_FAIL, SetMode(mode)) << mode;
    EXPECT_TRUE(log.Saw("Invalid mode"));
  }
  EXPECT_EQ(1, Stored("BckgndVisuMode"));
  EXPECT_TRUE(recorder->notices.empty());
  EXPECT_EQ(S_OK, SetMode(4));
}

TEST_F(BackgroundTest, AnAttributeLostAfterThePreNoticeLeavesNoPostNotice) {
  // On the view type without defaults, unsetting leaves the attribute without a value.
  Open(VORHostBackgroundView::Unvalued);
  // Gives the attribute a value to start from; without one the setter would fail on the old mode,
  // before the pre notice and its hook.
  Store("BckgndVisuMode", 0);
  recorder->onPreMode = [this] {
    VORISpecAttrAccess_var access(view);
    VORISpecAttrKey_var key;
    key.Attach(access->GetAttrKey("BckgndVisuMode"));
    access->Unset(key);
  };
  VORLogCapture log;
  // The setter reads 0, sends the pre notice, and the hook unsets the attribute; the setter then
  // finds no value, fails and sends no post notice.
  EXPECT_EQ(E_FAIL, SetMode(3));
  EXPECT_TRUE(log.Saw("No displayModeKey attribute"));
  EXPECT_EQ((Notices{"pre-mode 0>3"}), recorder->notices);
}

// The flag stored at the start, the flag asked for, and what must then be stored and announced.
struct TwoDCase {
  int stored;
  int requested;
  int after;
  Notices notices;
};

class Background2DTest : public BackgroundTest, public testing::WithParamInterface<TwoDCase> {};

TEST_P(Background2DTest, TheFlagIsWrittenAndAnnouncedOnlyWhenItChanges) {
  const TwoDCase& c = GetParam();
  Store("Background2DMode", c.stored);
  // A non-zero request counts as 1 before it is compared: 5 over a stored 1 is no change, while
  // 255 over a stored 0 stores 1 and sends both notices.
  EXPECT_EQ(S_OK, set->SetBckgnd2DMode(static_cast<unsigned char>(c.requested)));
  EXPECT_EQ(c.after, Stored("Background2DMode"));
  EXPECT_EQ(c.notices, recorder->notices);
  // Neither 0 nor 1, so a getter that writes nothing is noticed.
  unsigned char read = 9;
  EXPECT_EQ(S_OK, get->GetBckgnd2DMode(read));
  EXPECT_EQ(c.after, read);
}

INSTANTIATE_TEST_SUITE_P(Cases, Background2DTest,
                         testing::Values(TwoDCase{1, 5, 1, {}}, TwoDCase{1, 0, 0, {"pre-2d", "post-2d"}},
                                         TwoDCase{0, 255, 1, {"pre-2d", "post-2d"}}, TwoDCase{0, 0, 0, {}}),
                         [](const testing::TestParamInfo<TwoDCase>& iInfo) {
                           // Gives names such as "Stored1Asked5"; they must be unique within the
                           // suite, so two cases may not share both numbers.
                           return "Stored" + std::to_string(iInfo.param.stored) + "Asked" +
                                  std::to_string(iInfo.param.requested);
                         });

TEST_F(BackgroundTest, AStored2DValueAboveOneReadsAsSetWithAnAssertion) {
  Store("Background2DMode", 3);
  VORLogCapture log;
  unsigned char read = 0;
  // Unlike a corrupt mode, a flag out of range does not fail the getter: 3 is reported as an
  // assertion and read as 1.
  EXPECT_EQ(S_OK, get->GetBckgnd2DMode(read));
  EXPECT_EQ(1, read);
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}

TEST_F(BackgroundTest, The3DModeAndTheRenderStyleAreOnlyAnnounced) {
  Store("BckgndVisuMode", 2);
  // Any non-zero value would not be told apart in the notice: 7 gives "3d-in" and 0 gives
  // "3d-out", without the number.
  EXPECT_EQ(S_OK, set->SetBckgnd3DBackgroundMode(7));
  EXPECT_EQ(S_OK, set->SetBckgnd3DBackgroundMode(0));
  // Above 2147483647, the largest 32-bit signed value, so a style passed through an int would show
  // up as a negative number.
  EXPECT_EQ(S_OK, set->SetCustomRenderStyle(4000000000u));
  EXPECT_EQ((Notices{"3d-in", "3d-out", "style 4000000000"}), recorder->notices);
  EXPECT_EQ(2, Stored("BckgndVisuMode"));
  EXPECT_EQ(0, Stored("Background2DMode"));
}

TEST_F(BackgroundTest, TheHostAnnouncesAGainedBackgroundWithBothFlags) {
  EXPECT_TRUE(VORHostBackgroundView::AnnounceHasBackground(view, 0, 1));
  EXPECT_TRUE(VORHostBackgroundView::AnnounceHasBackground(view, 1, 0));
  EXPECT_EQ((Notices{"pre-has 0>1", "post-has 0>1", "pre-has 1>0", "post-has 1>0"}), recorder->notices);
  // A listener is not a view, so the host answers false for it, as it does for null.
  EXPECT_FALSE(VORHostBackgroundView::AnnounceHasBackground(listener, 0, 1));
  EXPECT_FALSE(VORHostBackgroundView::AnnounceHasBackground(nullptr, 0, 1));
}

TEST_F(BackgroundTest, UnvaluedAttributesFailEveryStoredSetting) {
  Open(VORHostBackgroundView::Unvalued);
  ASSERT_TRUE(set);
  VORLogCapture log;
  Mode mode = Mode::BckgndDisplayMode0;
  unsigned char flag = 0;
  EXPECT_EQ(E_FAIL, get->GetBckgndDisplayMode(mode));
  EXPECT_TRUE(log.Saw("No displayModeKey attribute"));
  EXPECT_EQ(E_FAIL, get->GetBckgnd2DMode(flag));
  EXPECT_TRUE(log.Saw("No bckgnd2DModeKey attribute"));
  // Both setters read the old value before they announce anything, so with no value to read not
  // even a pre notice goes out.
  EXPECT_EQ(E_FAIL, SetMode(1));
  EXPECT_EQ(E_FAIL, set->SetBckgnd2DMode(1));
  EXPECT_TRUE(recorder->notices.empty());
  // The announced settings need no attribute.
  EXPECT_EQ(S_OK, set->SetBckgnd3DBackgroundMode(1));
  EXPECT_EQ((Notices{"3d-in"}), recorder->notices);
}

TEST_F(BackgroundTest, MissingAttributesAreUnexpected) {
  Open(VORHostBackgroundView::Bare);
  ASSERT_TRUE(set);
  VORLogCapture log;
  Mode mode = Mode::BckgndDisplayMode0;
  unsigned char flag = 0;
  // An attribute that does not exist gives E_UNEXPECTED and a pointer assertion, where one that
  // exists without a value gives E_FAIL.
  EXPECT_EQ(E_UNEXPECTED, get->GetBckgndDisplayMode(mode));
  EXPECT_EQ(E_UNEXPECTED, get->GetBckgnd2DMode(flag));
  EXPECT_EQ(E_UNEXPECTED, set->SetBckgnd2DMode(1));
  EXPECT_TRUE(log.Saw("ON POINTER "));
  EXPECT_TRUE(recorder->notices.empty());
}

TEST_F(BackgroundTest, ListenersAreKeptOnceAndRemovedByTheirObject) {
  VORLogCapture log;
  EXPECT_EQ(E_UNEXPECTED, set->AddBckgndVisuListener(nullptr));
  EXPECT_EQ(E_UNEXPECTED, set->RemoveBckgndVisuListener(nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER "));
  // Already registered by the fixture: kept once.
  EXPECT_EQ(S_FALSE, set->AddBckgndVisuListener(listener));
  set->SetCustomRenderStyle(1);
  // One notice, not two, shows that the second registration did not add the listener again.
  EXPECT_EQ((Notices{"style 1"}), recorder->notices);

  VORTestBckgndListener* second = new VORTestBckgndListener();
  VORIPlxBckgndVisuListener_var other;
  other.Attach(second);
  // Set by hand because Open does this only for the fixture's own recorder; otherwise "style 2"
  // would be recorded as coming from a stranger.
  second->view = view->GetImpl();
  // Removing a listener that was never added is answered with S_FALSE, not with an error, and the
  // registered one stays in place.
  EXPECT_EQ(S_FALSE, set->RemoveBckgndVisuListener(other));
  EXPECT_EQ(S_OK, set->AddBckgndVisuListener(other));
  EXPECT_EQ(S_OK, set->RemoveBckgndVisuListener(listener));
  set->SetCustomRenderStyle(2);
  // Still only the first style: the removed listener no longer hears the change that the second
  // one records.
  EXPECT_EQ((Notices{"style 1"}), recorder->notices);
  EXPECT_EQ((Notices{"style 2"}), second->notices);
}

// A listener still registered when the view goes is released with it (the live-object check sees any leak).
TEST_F(BackgroundTest, AViewClosedWithItsListenersReleasesThem) {
  VORIPlxBckgndVisuListener_var extra;
  extra.Attach(new VORTestBckgndListener());
  // The local handle goes at the end of the test body, before the fixture's view, and nothing
  // unregisters the listener.
  set->AddBckgndVisuListener(extra);
}
}  // namespace
