// The window grid manager: which grid a window uses, and what each owner notice makes it do.
#include "GridTestSupport.h"
#include "VORHostGridWindow.h"
#include "VORIMelBansenOwner.h"
#include "VORMelProtectedServices.h"

namespace {
// Drives a host window over two views of one document and reads the outcome from two records: the
// window's calls, with its grid switches and applied views, and the calls each grid display
// received. Prepare gives a view a grid with an accepted support; AddBansen makes the window hear
// that view's notices until RemoveBansen. Tests that look at a single step clear the records
// first. Whole lists are compared, so the order of the calls is checked as well as their number.
class WindowGrid : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    viewA = VORHostGridView::CreateView(document->Container(), "A");
    viewB = VORHostGridView::CreateView(document->Container(), "B");
    window = VORHostGridWindow::Create();
  }
  void TearDown() override {
    // The window may still follow a view, so it is let go before the views. The base fixture goes
    // last, because the views were created in its document.
    window = nullptr;
    viewA = nullptr;
    viewB = nullptr;
    GridTest::TearDown();
  }
  // A view whose grid has an accepted WOS, shown or hidden.
  void Prepare(const VORBaseUnknown_var& iView, bool iShown) {
    VORIMelBansenOwner_var gridOwner(iView);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(S_OK, gridOwner->SetWOS(CartesianWOS(xy)));
    ASSERT_EQ(S_OK, gridOwner->SetBansenShowMode(iShown));
  }
  std::vector<std::string> DisplayCalls(const VORBaseUnknown_var& iView) {
    VORHostGridDisplay* display = VORHostGridDisplay::Of(VORIMelBansenOwnerPriv_var(iView)->GetBansen());
    // A marker instead of an empty list, so that a missing grid cannot pass for a display that
    // received no call.
    return display ? display->calls : std::vector<std::string>{"no grid"};
  }
  void ClearDisplayCalls(const VORBaseUnknown_var& iView) {
    if (VORHostGridDisplay* display = VORHostGridDisplay::Of(VORIMelBansenOwnerPriv_var(iView)->GetBansen()))
      display->calls.clear();
  }
  using Calls = std::vector<std::string>;

  VORBaseUnknown_var viewA, viewB;
  VORVar<VORHostGridWindow> window;
};

TEST_F(WindowGrid, NoActiveViewOnlySwitchesTheViewGridOff) {
  window->UpdateGrids();
  // With no active view, nothing is switched on after the first step, not even the window's own
  // grid.
  EXPECT_EQ(Calls{"view grid 0"}, window->calls);
}

TEST_F(WindowGrid, ActiveViewWithAShownUsableGridIsTakenOver) {
  Prepare(viewA, true);
  Prepare(viewB, true);
  window->active = viewA;
  window->shown = {viewB};
  window->UpdateGrids();
  // The view grid goes off first, then the other shown view is applied, and the active view comes
  // last and switches the view grid on again.
  EXPECT_EQ((Calls{"view grid 0", "apply B", "view grid 1", "apply A"}), window->calls);
  // No window followed the views during Prepare, so this single refresh comes from UpdateGrids.
  EXPECT_EQ(Calls{"refresh"}, DisplayCalls(viewA));
  EXPECT_EQ(Calls{"refresh"}, DisplayCalls(viewB));
}

TEST_F(WindowGrid, ActiveViewWithoutUsableGridFallsBackToTheWindowGrid) {
  // Hidden; then shown but with a WOS the host refuses.
  Prepare(viewA, false);
  window->active = viewA;
  window->UpdateGrids();
  EXPECT_EQ((Calls{"view grid 0", "window 1"}), window->calls);
  window->calls.clear();
  VORIMelBansenOwner_var(viewA)->SetBansenShowMode(true);
  // The grid is shown by now, so the refused support is the only thing that can keep it from being
  // used.
  VORHostGridView::Of(viewA)->wosValid = false;
  window->UpdateGrids();
  EXPECT_EQ((Calls{"view grid 0", "window 1"}), window->calls);
}

TEST_F(WindowGrid, UpdateOfAViewThatIsNotActiveLeavesTheSwitches) {
  Prepare(viewB, true);
  window->active = viewA;
  ClearDisplayCalls(viewB);
  EXPECT_EQ(S_OK, window->UpdateBansen(viewB));
  // No "view grid" entry: the switches belong to the active view, and an update of another one
  // must not disturb them.
  EXPECT_EQ(Calls{"apply B"}, window->calls);
  EXPECT_EQ(Calls{"refresh"}, DisplayCalls(viewB));
}

TEST_F(WindowGrid, FollowedViewsNoticesReachTheWindow) {
  Prepare(viewA, true);
  window->active = viewA;
  ClearDisplayCalls(viewA);
  ASSERT_EQ(S_OK, window->AddBansen(viewA));
  EXPECT_EQ((Calls{"display", "refresh"}), DisplayCalls(viewA));
  // No leading "view grid 0" here: adding a view updates that view alone, without the full
  // recomputation that starts by switching off.
  EXPECT_EQ((Calls{"view grid 1", "apply A"}), window->calls);
  // Removing the WOS only recomputes the grids.
  window->calls.clear();
  ClearDisplayCalls(viewA);
  ASSERT_EQ(S_OK, VORIMelBansenOwner_var(viewA)->RemoveWOS());
  // The view still has its grid, as its display is refreshed, but without a support that grid is
  // not usable, so the window's own takes over.
  EXPECT_EQ((Calls{"view grid 0", "window 1"}), window->calls);
  EXPECT_EQ(Calls{"refresh"}, DisplayCalls(viewA));
  // Setting one also displays the grid again.
  window->calls.clear();
  ClearDisplayCalls(viewA);
  ASSERT_EQ(S_OK, VORIMelBansenOwner_var(viewA)->SetWOS(CartesianWOS(xy)));
  EXPECT_EQ((Calls{"display", "refresh", "refresh"}), DisplayCalls(viewA));
  // Two passes in a row: the update of the one view gives the first two entries, the full
  // recomputation the last three. This is also why the display is refreshed twice.
  EXPECT_EQ((Calls{"view grid 1", "apply A", "view grid 0", "view grid 1", "apply A"}), window->calls);
}

TEST_F(WindowGrid, MoveGoesThroughTheOwnerAndComesBack) {
  Prepare(viewA, true);
  ASSERT_EQ(S_OK, window->AddBansen(viewA));
  window->calls.clear();
  EXPECT_EQ(S_OK, window->MoveBansen(viewA, VORIMelBansenOwner::TransfoKind1));
  // The window asks the owner to move, and the owner's notice comes back because the window
  // follows this view. No view is active here, so the recomputation ends after the switch-off.
  EXPECT_EQ(Calls{"view grid 0"}, window->calls);
  EXPECT_EQ(E_UNEXPECTED, window->MoveBansen(document->Container(), VORIMelBansenOwner::TransfoKind1));
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(WindowGrid, RemovedViewIsHiddenAndNoLongerHeard) {
  Prepare(viewA, true);
  ASSERT_EQ(S_OK, window->AddBansen(viewA));
  ClearDisplayCalls(viewA);
  window->calls.clear();
  ASSERT_EQ(S_OK, window->RemoveBansen(viewA));
  EXPECT_EQ(Calls{"hide"}, DisplayCalls(viewA));
  EXPECT_EQ(Calls{"view grid 0"}, window->calls);
  window->calls.clear();
  // The owner sends its notice again; a window still registered would record calls.
  VORIMelBansenOwner_var(viewA)->UpdateBansen();
  EXPECT_TRUE(window->calls.empty());
}

TEST_F(WindowGrid, ADeletedViewsGridIsHiddenAndNoLongerApplied) {
  Prepare(viewA, true);
  window->active = viewA;
  ASSERT_EQ(S_OK, window->AddBansen(viewA));
  VORHostGridDisplay* display = VORHostGridDisplay::Of(VORIMelBansenOwnerPriv_var(viewA)->GetBansen());
  ASSERT_NE(nullptr, display);
  // Keeps the grid alive past the deletion of the view, so that its display can still be read
  // below.
  VORBaseUnknown_var grid = VORIMelBansenOwnerPriv_var(viewA)->GetBansen();
  display->calls.clear();
  window->calls.clear();
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(viewA));
  // An ASSERT, since the next line reads the first element. Only that one is compared; further
  // calls may follow it.
  ASSERT_FALSE(display->calls.empty());
  EXPECT_EQ("hide", display->calls[0]);
  // The deleted view was the active one, yet "apply A" must not appear: the window falls back to
  // its own grid.
  EXPECT_EQ((Calls{"view grid 0", "window 1"}), window->calls);
}

TEST_F(WindowGrid, WhatIsNoOwnerIsRefused) {
  EXPECT_EQ(E_UNEXPECTED, window->AddBansen(nullptr));
  EXPECT_EQ(E_UNEXPECTED, window->RemoveBansen(root));
  EXPECT_EQ(E_UNEXPECTED, window->UpdateBansen(nullptr));
  EXPECT_EQ(3u, log.Assertions().size());
  // Emptied so that the count of five below belongs to the notices alone, one for each.
  log.Clear();
  window->OnSetBansenShowMode(nullptr);
  window->OnDisableBansen(nullptr);
  window->OnEnableBansen(root);
  window->OnMoveBansen(root, VORIMelBansenOwner::TransfoKind0);
  window->OnUpdateBansen(nullptr);
  EXPECT_EQ(5u, log.Assertions().size());
  // A refused notice must stop before it reaches any grid switch.
  EXPECT_TRUE(window->calls.empty());
}
}  // namespace
