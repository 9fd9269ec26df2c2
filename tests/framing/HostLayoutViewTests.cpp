// A host layout view with a scene: its frame mini box follows its content, and a move is announced to the
// view's 2D-box observers only while someone observes (the starter runs from the first observer to the last).
#include <gtest/gtest.h>

#include "FramingTestSupport.h"
#include "VORHostFrameMiniBoxStarter.h"
#include "VORIDftFrameMiniBoxController.h"
#include "VORHostLayoutView.h"
#include "VORIMel2DBoxAutoObservable.h"

namespace {
// Runs a host layout view from its content to its observers: SetUp gives one view two parts, and
// the tests move them, observe the view and lend it to a second view. Parts are addressed by index
// in the order they were added. The box is read from the view again after a change, while
// announcements pass through the view's starter, whose start and stop counts show when it runs.
class HostLayoutView : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(view.IsValid());
    view.AddPart({{0, 0, 0}, {10, 5, 0}});
    view.AddPart({{-2, -1, 3}, {1, 1, 3}});
  }
  std::vector<float> Box() {
    // The caller owns the returned box, so the limits are copied out before it is deleted.
    VOR2DBoundingBox* box = view.GetFrameMiniBox();
    std::vector<float> limits = Limits(box);
    delete box;
    return limits;
  }
  // Members are destroyed in reverse order, so the view goes before the document it was built on.
  VORHostFramingDocument document{"Layout"};
  VORHostLayoutView view{document, "Front"};
};
}  // namespace

TEST_F(HostLayoutView, TheViewsBoxFollowsAPartThatMoves) {
  EXPECT_EQ((std::vector<float>{-2, 10, -1, 5}), Box());
  EXPECT_TRUE(view.MovePart(1, {20, 0, 0}));
  // Part 1 now spans x 18 to 21, which leaves the lower x limit to part 0, at 0.
  EXPECT_EQ((std::vector<float>{0, 21, -1, 5}), Box());
  EXPECT_FALSE(view.MovePart(2, {1, 1, 1}));
  EXPECT_FALSE(view.MovePart(-1, {1, 1, 1}));
}

TEST_F(HostLayoutView, MovesAreAnnouncedOnlyWhileTheViewIsObserved) {
  VORIMel2DBoxAutoObservable_var observable(view.View());
  ASSERT_TRUE(observable);
  VORHostFrameMiniBoxStarter* starter = VORHostFrameMiniBoxStarter::Of(view.View());
  ASSERT_NE(nullptr, starter);
  VORVar<FramingObserver> first = FramingObserver::Create(), second = FramingObserver::Create();
  VORIMel2DBoxAutoObserver_var a(first), b(second);

  view.MovePart(0, {1, 0, 0});
  EXPECT_EQ(0, starter->GetStartCount());
  EXPECT_EQ(S_OK, observable->Add2DBoxAutoObserver(a));
  // Adding an observer twice is no error and has no effect: the next move still reaches it once.
  EXPECT_EQ(S_FALSE, observable->Add2DBoxAutoObserver(a));
  EXPECT_EQ(S_OK, observable->Add2DBoxAutoObserver(b));
  EXPECT_EQ(1, starter->GetStartCount()) << "started by the first observer only";
  EXPECT_TRUE(starter->IsStarted());

  view.MovePart(0, {1, 0, 0});
  ASSERT_EQ(1u, first->senders.size());
  EXPECT_EQ(view.View()->GetImpl(), first->senders[0]);
  EXPECT_EQ(1u, second->senders.size());

  EXPECT_EQ(S_OK, observable->Remove2DBoxAutoObserver(a));
  EXPECT_EQ(0, starter->GetStopCount());
  EXPECT_EQ(S_OK, observable->Remove2DBoxAutoObserver(b));
  EXPECT_EQ(1, starter->GetStopCount()) << "stopped with the last observer";
  view.MovePart(0, {1, 0, 0});
  EXPECT_EQ(1u, first->senders.size());
  EXPECT_EQ(1u, second->senders.size());
}

TEST_F(HostLayoutView, TheViewIsAProviderOfAnotherView) {
  VORHostLayoutView sheet(document, "Sheet");
  ASSERT_TRUE(sheet.IsValid());
  sheet.AddPart({{100, 100, 0}, {101, 101, 0}});
  VORIDftFrameMiniBoxController_var controller(sheet.View());
  ASSERT_TRUE(controller);
  ASSERT_EQ(S_OK, controller->AddFrameMiniBoxProvider(VORBaseUnknown_var(view.View())));
  VOR2DBoundingBox* box = sheet.GetFrameMiniBox();
  // The sheet's own 100 to 101 is joined with the view's x -2 to 10 and y -1 to 5.
  EXPECT_EQ((std::vector<float>{-2, 101, -1, 101}), Limits(box));
  delete box;
  controller->RemoveFrameMiniBoxProvider(VORBaseUnknown_var(view.View()));
}
