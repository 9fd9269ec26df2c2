// The grid's observers on its owner view: what each view change becomes, and when they are registered.
#include <functional>

#include "GridTestSupport.h"
#include "VORIDftVPListener.h"
#include "VORIMelBansenOwner.h"
#include "VORIMelBansenOwnerObservable.h"
#include "VORIPlxClipping.h"
#include "VORMelProtectedServices.h"

namespace {
// Changes the owner view in different ways and checks what reaches an observer registered on that
// view. A change is heard by the grid's own observers, which ask the owner for an update or a
// move, and the owner announces it: kind 1 is an update, kind 4 a move. The grid's observers are
// registered when the owner binds the grid, so the tests arrange the host first and then call
// EnabledGrid, which also drops the notices of the setup. The last tests cover the registration
// itself, its timing and its failures.
class GridObservers : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    gridOwner = view;
    observer = VORTestOwnerObserver::Create();
    ASSERT_EQ(S_OK, VORIMelBansenOwnerObservable_var(view)->AddObserver(observer));
  }
  void TearDown() override {
    // Taken off while the view still exists; the handles go before the base fixture takes the
    // document down.
    VORIMelBansenOwnerObservable_var(view)->RemoveObserver(observer);
    observer = nullptr;
    gridOwner = nullptr;
    GridTest::TearDown();
  }
  // A grid with a WOS the host accepts, bound and subscribed; the notices so far are dropped.
  VORBaseUnknown_var EnabledGrid(const char* iType = "BansenPlx") {
    // Set before SetWOS, which creates the grid: the type is chosen then, and it decides which
    // form of WOS is accepted.
    host->startupType = iType;
    EXPECT_EQ(S_OK, gridOwner->SetWOS(std::string(iType) == "BansenPlx" ? CartesianWOS(xy) : Descriptor(CartesianWOS(xy))));
    observer->notices.clear();
    return owner->GetBansen();
  }

  VORIMelBansenOwner_var gridOwner;
  VORVar<VORTestOwnerObserver> observer;
};

TEST_F(GridObservers, EachClippingChangeAsksOneUpdate) {
  EnabledGrid();
  VORIPlxClipping_var clipping(view);
  ASSERT_TRUE(clipping);
  const std::function<void()> changes[] = {
      [&] { clipping->SetClipCircle(VORMathPoint2D(0, 0), 5); },
      [&] { clipping->SetClipProfileMode(VORIPlxClipping::Circle); },
      [&] { clipping->SetClipRectangle(-1, 1, -1, 1); },
      [&] { clipping->SetBackClippingOffset(2); },
      [&] { clipping->SetFrontClippingOffset(3); },
      [&] { clipping->SetFrontClippingActivation(true); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    // Cleared before each change, so the list must hold exactly one update; a change announced
    // twice would read 1, 1.
    observer->notices.clear();
    changes[i]();
    EXPECT_EQ(std::vector<int>{1}, observer->Kinds()) << "change " << i;
  }
}

TEST_F(GridObservers, ADeletedGridHearsNothingMore) {
  VORIPlxClipping_var clipping(view);
  // Taken before there is a grid, to compare with the count after the grids are deleted.
  const int positioningObservers = PositioningObservers();
  // Two rounds, so that registrations left behind would add up.
  for (int cycle = 0; cycle < 2; ++cycle) {
    VORBaseUnknown_var grid = EnabledGrid();
    ASSERT_TRUE(grid);
    ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(grid));
  }
  EXPECT_EQ(positioningObservers, PositioningObservers());
  // The third grid on the same view. If the deleted ones still listened, the single change below
  // would give more than one notice.
  EnabledGrid();
  clipping->SetBackClippingOffset(2);
  EXPECT_EQ(std::vector<int>{1}, observer->Kinds());
  observer->notices.clear();
  Positioning()->Announce(0);
  EXPECT_EQ(std::vector<int>{4}, observer->Kinds());
}

TEST_F(GridObservers, PositioningMovesAnEnabledGrid) {
  EnabledGrid();
  // The announced kind travels through the grid and the owner into the last field of the notice.
  for (int kind : {0, 1, 2}) Positioning()->Announce(kind);
  const VORBaseUnknown* sender = view->GetImpl();
  EXPECT_EQ((std::vector<VORTestOwnerObserver::Notice>{{4, sender, 0}, {4, sender, 1}, {4, sender, 2}}),
            observer->notices);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridObservers, PositioningLeavesAGridWithoutWOS) {
  // Showing creates the grid but gives it no WOS, so it is not enabled and the move is not passed
  // on.
  ASSERT_EQ(S_OK, gridOwner->SetBansenShowMode(true));
  observer->notices.clear();
  Positioning()->Announce(1);
  EXPECT_TRUE(observer->notices.empty());
}

TEST_F(GridObservers, ListenerUpdatesOnlyOnItsOneEvent) {
  VORIDftVPListener_var listener(EnabledGrid());
  ASSERT_TRUE(listener);
  listener->OnVPModified(nullptr, nullptr, 7);
  listener->OnVPMoved(nullptr, nullptr, 7);
  listener->OnVPModified(nullptr, nullptr, 6);
  listener->OnVPCreated(nullptr, nullptr, 7);
  listener->OnVPZoomed(nullptr, nullptr, 7);
  // Of the five calls, two ask for an update; the callback and its last argument both count.
  EXPECT_EQ((std::vector<int>{1, 1}), observer->Kinds());
  // Grids of an external WOS do not listen.
  EXPECT_FALSE(VORIDftVPListener_var(NewGrid("BansenExternalWOS")));
}

TEST_F(GridObservers, ViewPlaneAndBoxChangesAskUpdates) {
  VORBaseUnknown_var planeHandle, boxHandle;
  // Attach takes over the reference that comes with new; a plain assignment would add a second one
  // and leak the object.
  planeHandle.Attach(new VORTestViewPlane);
  boxHandle.Attach(new VORTestBoxObservable);
  // In place before EnabledGrid, because the grid looks for what it observes when it is bound.
  host->viewPlaneObject = planeHandle;
  host->boxAuto = boxHandle;
  EnabledGrid();
  // The casts reach the test classes' own members; the handles keep the ownership.
  auto* plane = static_cast<VORTestViewPlane*>(planeHandle._raw());
  auto* box = static_cast<VORTestBoxObservable*>(boxHandle._raw());
  ASSERT_TRUE(plane->observer);
  ASSERT_TRUE(box->observer);
  plane->observer->OnViewPlaneChanged(planeHandle);
  box->observer->On2DBoxAutoChanged(view);
  EXPECT_EQ((std::vector<int>{1, 1}), observer->Kinds());
  // The test objects hold the grid's observers and would keep them alive beyond this point.
  plane->observer = nullptr;
  box->observer = nullptr;
}

TEST_F(GridObservers, SubscriptionWaitsForTheOwnerAndRegistersOnce) {
  // Stored directly in the owner feature, so the grid has no back-link yet and no view to observe.
  VORBaseUnknown_var grid = owner->CreateAndStoreBansen(nullptr);
  VORIDrwSubscriber_var subscriber(grid);
  ASSERT_TRUE(subscriber);
  // Without an owner, Subscribe succeeds but registers nothing, so the return code does not tell
  // whether the grid is subscribed.
  EXPECT_EQ(S_OK, subscriber->Subscribe());
  EXPECT_FALSE(subscriber->IsSubscribed());
  EXPECT_EQ(0, PositioningObservers());
  // The owner binds the grid: registered now, and only once whatever follows.
  ASSERT_TRUE(gridOwner->GetBansen(0));
  EXPECT_TRUE(subscriber->IsSubscribed());
  EXPECT_EQ(S_OK, subscriber->Unsubscribe());
  EXPECT_FALSE(subscriber->IsSubscribed());
  EXPECT_EQ(S_OK, subscriber->Subscribe());
  EXPECT_TRUE(subscriber->IsSubscribed());
  // One registration after binding, unsubscribing and subscribing again: Unsubscribe really took
  // the first one off.
  EXPECT_EQ(1, PositioningObservers());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridObservers, RegistrationFailures) {
  // "arrange" spoils one registration on a fresh view; "assertion" is the text that must then
  // appear in the log.
  struct Case {
    const char* name;
    std::function<void(VORHostGridView*)> arrange;
    const char* assertion;
  };
  const Case cases[] = {
      {"NoPositioning", [](VORHostGridView* h) { h->viewPositioning = nullptr; }, "NULL handler"},
      {"PositioningRefuses",
       [](VORHostGridView* h) { static_cast<VORHostViewPositioning*>(h->viewPositioning._raw())->refuses = true; },
       "BOOL IS FALSE"},
      {"BoxRefuses",
       [](VORHostGridView* h) {
         VORTestBoxObservable* box = new VORTestBoxObservable;
         box->refuses = true;
         h->boxAuto.Attach(box);
       },
       "BOOL IS FALSE"},
  };
  for (const Case& c : cases) {
    // Each case has a document and view of its own, so a spoiled host does not affect the next
    // case or the fixture's view.
    VORHostDocument other("Other");
    VORBaseUnknown_var otherView = VORHostGridView::CreateView(other.Container());
    VORHostGridView* otherHost = VORHostGridView::Of(otherView);
    c.arrange(otherHost);
    log.Clear();
    // Creates, binds and subscribes the grid in one call, so the arrangement has to be complete by
    // now.
    VORBaseUnknown_var grid = VORIMelBansenOwner_var(otherView)->GetBansen(1);
    // A failed registration is asserted, but the grid is still created and answered.
    EXPECT_TRUE(grid) << c.name;
    EXPECT_TRUE(log.Saw(c.assertion)) << c.name;
    // The subscribed flag stays set after a failed registration.
    EXPECT_TRUE(VORIDrwSubscriber_var(grid)->IsSubscribed()) << c.name;
    otherHost->boxAuto = nullptr;
  }
}
}  // namespace
