// The grid owner of a view: its grid created on demand and bound once, the WOS and shown flag, the planes,
// the forwarded properties and the notices to the owner's observers.
#include "GridTestSupport.h"
#include "VORIMelBansenOwner.h"
#include "VORIMelBansenOwnerObservable.h"
#include "VORIMelPosition3D.h"
#include "VORMelProtectedServices.h"
#include "VORSpecFaults.h"

// A view-plane object whose plane was made of parallel directions.
class VORTestBentPosition : public VORIMelPosition3D {
  VOR_DECLARE_CLASS(VORTestBentPosition)
 public:
  static VORBaseUnknown_var Create() {
    VORBaseUnknown_var position;
    position.Attach(new VORTestBentPosition());
    return position;
  }
  // Both directions lie along x, so they span no plane, yet the call reports S_OK: a caller can
  // notice the fault only by checking the plane it receives. A new plane is allocated on each call
  // and left to the caller.
  HRESULT GetPositionPlane(VORMathPlane*& oPlane) override {
    oPlane = new VORMathPlane(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), VORMathVector(2, 0, 0));
    return S_OK;
  }
  HRESULT SetPositionPlane(const VORMathPlane&) override { return E_NOTIMPL; }
};
VOR_IMPLEMENT_CLASS(VORTestBentPosition, Implementation, VORIMelPosition3D)

namespace {
// The observer is registered before the test body runs, so its notices cover the view from the
// first call on. Tests that care only about a later step clear the vector first.
class GridOwner : public GridTest {
 protected:
  // The base set-up has to run first, because both handles are obtained from the view it prepares.
  void SetUp() override {
    GridTest::SetUp();
    gridOwner = view;
    ASSERT_TRUE(gridOwner) << "the view answers no VORIMelBansenOwner";
    observable = view;
    ASSERT_TRUE(observable);
    observer = VORTestOwnerObserver::Create();
    ASSERT_EQ(S_OK, observable->AddObserver(observer));
  }
  void TearDown() override {
    // GoogleTest runs TearDown even when an ASSERT stopped SetUp, so the observable may still be
    // null here. The handles are released before the base takes the document down.
    if (observable) observable->RemoveObserver(observer);
    observer = nullptr;
    observable = nullptr;
    gridOwner = nullptr;
    GridTest::TearDown();
  }
  // The sender is compared as a pointer, hence the view's implementation object. The default 3 is
  // the value the observer records for every notice that is not a move.
  VORTestOwnerObserver::Notice Notice(int iKind, int iTransfo = 3) const { return {iKind, view->GetImpl(), iTransfo}; }

  VORIMelBansenOwner_var gridOwner;
  VORIMelBansenOwnerObservable_var observable;
  VORVar<VORTestOwnerObserver> observer;
};

TEST_F(GridOwner, SetWOSCreatesBindsAndAnnounces) {
  VORBaseUnknown_var wos = CartesianWOS(xy);
  ASSERT_EQ(S_OK, gridOwner->SetWOS(wos));
  // The grid is read through the private interface, which creates nothing here: test RemoveWOS and
  // others rely on SetWOS or a setter having stored it.
  VORBaseUnknown_var grid = owner->GetBansen();
  ASSERT_TRUE(grid);
  EXPECT_TRUE(gridOwner->HasBansen());
  EXPECT_TRUE(gridOwner->GetWOS(false)->IsEqual(wos));
  EXPECT_TRUE(VORIMelBansenPriv_var(grid)->GetOwner()->IsEqual(view));
  EXPECT_TRUE(VORIDrwSubscriber_var(grid)->IsSubscribed());
  EXPECT_EQ(1, PositioningObservers());
  // Exactly one notice of kind 3, OnEnableBansen, is expected; creating and binding the grid must
  // add none of its own.
  EXPECT_EQ(std::vector<VORTestOwnerObserver::Notice>{Notice(3)}, observer->notices);
  // The same WOS again changes nothing and tells nothing; the grid stays bound without a new subscription.
  EXPECT_EQ(S_OK, gridOwner->SetWOS(wos));
  EXPECT_EQ(1u, observer->notices.size());
  EXPECT_EQ(1, PositioningObservers());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridOwner, SetWOSRefusals) {
  EXPECT_EQ(E_UNEXPECTED, gridOwner->SetWOS(nullptr));
  // A null WOS is turned down before a grid is created, so the refused call leaves the view as it
  // was.
  EXPECT_FALSE(owner->GetBansen());
  // A WOS the grid refuses: no notice.
  EXPECT_EQ(E_UNEXPECTED, gridOwner->SetWOS(Descriptor(CartesianWOS(xy))));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  EXPECT_TRUE(observer->notices.empty());
  // The default grid type takes no descriptor, while "BansenExternalWOS" does, as the last test
  // here shows. After the refusal no WOS is left on the view.
  EXPECT_FALSE(gridOwner->GetWOS(false));
}

TEST_F(GridOwner, RemoveWOS) {
  // S_FALSE stands for nothing to remove, both without a grid and, two lines on, with a grid that
  // has no WOS. S_OK is kept for a real removal.
  EXPECT_EQ(S_FALSE, gridOwner->RemoveWOS());
  ASSERT_EQ(S_OK, gridOwner->SetBansenShowMode(true));
  EXPECT_EQ(S_FALSE, gridOwner->RemoveWOS());
  ASSERT_EQ(S_OK, gridOwner->SetWOS(CartesianWOS(xy)));
  // Drops the notices of the show mode and of SetWOS, so that the list below holds the removal
  // alone, kind 2.
  observer->notices.clear();
  EXPECT_EQ(S_OK, gridOwner->RemoveWOS());
  EXPECT_FALSE(gridOwner->GetWOS(false));
  EXPECT_EQ(std::vector<int>{2}, observer->Kinds());
}

TEST_F(GridOwner, ShowModeIsAnnouncedEvenWhenItsWriteFails) {
  EXPECT_FALSE(gridOwner->GetBansenShowMode());
  // Reading the flag answers false without creating a grid; the setter is what creates it.
  EXPECT_FALSE(owner->GetBansen());
  ASSERT_EQ(S_OK, gridOwner->SetBansenShowMode(true));
  EXPECT_TRUE(gridOwner->GetBansenShowMode());
  // The fault is set on the grid's own attribute, so the grid must exist already; that is why the
  // flag is first set with success.
  VORSpecFaults::FailWrites(owner->GetBansen(), "Shown");
  EXPECT_EQ(E_UNEXPECTED, gridOwner->SetBansenShowMode(false));
  // The second 0 comes from the call that failed. An observer must therefore read the flag again
  // and not take the notice as proof of a change.
  EXPECT_EQ((std::vector<int>{0, 0}), observer->Kinds());
}

TEST_F(GridOwner, UpdateAndMoveAreAnnouncedWithoutGrid) {
  EXPECT_EQ(S_OK, gridOwner->UpdateBansen());
  EXPECT_EQ(S_OK, gridOwner->MoveBansen(VORIMelBansenOwner::TransfoKind2));
  // The move passes its kind on, TransfoKind2 arriving as 2, while the update carries the filler
  // 3. Neither call needs a grid or creates one.
  EXPECT_EQ((std::vector<VORTestOwnerObserver::Notice>{Notice(1), Notice(4, 2)}), observer->notices);
  EXPECT_FALSE(owner->GetBansen());
}

TEST_F(GridOwner, RemovedObserverHearsNothing) {
  EXPECT_EQ(E_UNEXPECTED, observable->AddObserver(nullptr));
  EXPECT_EQ(E_UNEXPECTED, observable->RemoveObserver(nullptr));
  // TearDown will remove the same observer a second time; its result is not looked at there.
  EXPECT_EQ(S_OK, observable->RemoveObserver(observer));
  gridOwner->UpdateBansen();
  EXPECT_TRUE(observer->notices.empty());
}

TEST_F(GridOwner, ListenerThatIsNoObserverIsAsserted) {
  VORBaseUnknown_var stranger = VORTestPlacedInstance::Create(VORMathTransformation());
  // Registration accepts an object that is no observer; the mismatch shows only when a notice is
  // sent.
  ASSERT_EQ(S_OK, observable->AddObserver(stranger));
  EXPECT_EQ(S_OK, gridOwner->UpdateBansen());
  EXPECT_TRUE(log.Saw("NULL handler"));
  // The stranger costs an assertion but not the round: the update still returns S_OK and the real
  // observer is told.
  EXPECT_EQ(std::vector<int>{1}, observer->Kinds());
  observable->RemoveObserver(stranger);
}

TEST_F(GridOwner, StoredGridIsBoundByTheFirstLookup) {
  // Storing the grid through the private interface bypasses the binding, which leaves it without
  // an owner, like a grid that was not yet looked up.
  VORBaseUnknown_var stored = owner->CreateAndStoreBansen(nullptr);
  ASSERT_TRUE(stored);
  EXPECT_FALSE(VORIMelBansenPriv_var(stored)->GetOwner());
  VORBaseUnknown_var grid = gridOwner->GetBansen(0);
  ASSERT_TRUE(grid);
  EXPECT_TRUE(grid->IsEqual(stored));
  EXPECT_TRUE(VORIMelBansenPriv_var(stored)->GetOwner()->IsEqual(view));
  EXPECT_TRUE(VORIDrwSubscriber_var(grid)->IsSubscribed());
  EXPECT_EQ(1, PositioningObservers());
  // A second lookup must not bind again. A repeated subscription would raise the count of
  // positioning observers to 2.
  gridOwner->GetBansen(1);
  EXPECT_EQ(1, PositioningObservers());
}

TEST_F(GridOwner, DeletedGridIsLookedUpAgain) {
  ASSERT_EQ(S_OK, gridOwner->SetBansenShowMode(true));
  VORBaseUnknown_var first = owner->GetBansen();
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(first));
  // Releases the test's own handle, so the lookups below depend on what the view finds and not on
  // this reference.
  first = nullptr;
  EXPECT_FALSE(gridOwner->HasBansen());
  // The flag was true on the deleted grid and reads false now: it lives on the grid, not on the
  // view.
  EXPECT_FALSE(gridOwner->GetBansenShowMode());
  // Even the value false, which a missing grid already answers, makes the setter create a new
  // grid.
  ASSERT_EQ(S_OK, gridOwner->SetBansenShowMode(false));
  EXPECT_TRUE(gridOwner->HasBansen());
}

TEST_F(GridOwner, Planes) {
  VORMathPlane plane;
  ASSERT_EQ(S_OK, gridOwner->GetViewPlane(plane));
  ExpectSamePlane(xy, plane);
  // Without a WOS this is a failure with an assertion, not the quiet S_FALSE that the property
  // getters give.
  EXPECT_EQ(E_UNEXPECTED, gridOwner->GetWOSPlane(plane));
  EXPECT_TRUE(log.Saw("NULL handler"));
  // Origin and both directions differ from the view plane, so an answer taken from the wrong
  // plane, or an output left unwritten, would be noticed.
  VORMathPlane yz = PlaneOf(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
  ASSERT_EQ(S_OK, gridOwner->SetWOS(CartesianWOS(yz)));
  ASSERT_EQ(S_OK, gridOwner->GetWOSPlane(plane));
  ExpectSamePlane(yz, plane);
}

TEST_F(GridOwner, PlanesOfParallelDirectionsAreRefusedAndTheOutputKept) {
  host->viewPlaneObject = VORTestBentPosition::Create();
  const VORMathPlane yz = PlaneOf(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
  // The output starts as a valid plane unlike the refused one, which makes any partial write
  // visible.
  VORMathPlane plane = yz;
  EXPECT_EQ(E_UNEXPECTED, gridOwner->GetViewPlane(plane));
  ExpectSamePlane(yz, plane);
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  // SetWOS accepts the grid although its second direction is twice the first; the directions are
  // checked only when the plane is asked for.
  ASSERT_EQ(S_OK, gridOwner->SetWOS(WOSWithGrid(VORHostWorkingSupport::CartesianGrid(
                      VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), VORMathVector(2, 0, 0)))));
  EXPECT_EQ(E_UNEXPECTED, gridOwner->GetWOSPlane(plane));
  ExpectSamePlane(yz, plane);
  host->viewPlaneObject = nullptr;
}

TEST_F(GridOwner, ADeletedViewTellsOnceAndThenRefusesEverything) {
  ASSERT_EQ(S_OK, gridOwner->SetWOS(CartesianWOS(xy)));
  VORBaseUnknown_var grid = owner->GetBansen();
  // Both interfaces are obtained while the view is alive, since the calls below go through these
  // same handles after its deletion.
  VORIMelBansenProperties_var properties(view);
  // Stores a real value, so the untouched 7 further down shows that the getter no longer reaches
  // it.
  ASSERT_EQ(S_OK, properties->SetHLabelPosition(1));
  observer->notices.clear();
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(view));
  EXPECT_EQ(std::vector<VORTestOwnerObserver::Notice>{Notice(2)}, observer->notices);
  observer->notices.clear();
  // Cleared so that the "NULL handler" found below stems from the refused calls and not from the
  // deletion.
  log.Clear();
  EXPECT_EQ(E_UNEXPECTED, gridOwner->SetBansenShowMode(true));
  EXPECT_EQ(E_UNEXPECTED, gridOwner->UpdateBansen());
  EXPECT_EQ(E_UNEXPECTED, gridOwner->MoveBansen(VORIMelBansenOwner::BansenTransfoKind(0)));
  EXPECT_EQ(E_UNEXPECTED, gridOwner->RemoveWOS());
  EXPECT_EQ(E_UNEXPECTED, properties->SetHLabelPosition(2));
  EXPECT_EQ(E_UNEXPECTED, properties->Set2DBox(VORMathPoint2D(0, 0), VORMathPoint2D(1, 1)));
  int position = 7;
  EXPECT_EQ(E_UNEXPECTED, properties->GetHLabelPosition(position));
  EXPECT_EQ(7, position);
  EXPECT_FALSE(gridOwner->IsBansenEnabled());
  EXPECT_FALSE(gridOwner->GetBansenShowMode());
  VORMathPlane plane;
  EXPECT_EQ(E_UNEXPECTED, gridOwner->GetViewPlane(plane));
  EXPECT_TRUE(log.Saw("NULL handler"));
  // Unlike the failed write on a living view, a call refused because the view is gone is not
  // announced.
  EXPECT_TRUE(observer->notices.empty());
  // The view's grid went with it.
  EXPECT_TRUE(grid->IsNull());
}

TEST_F(GridOwner, EnabledOnlyWithAWOSTheHostAccepts) {
  EXPECT_FALSE(gridOwner->IsBansenEnabled());
  ASSERT_EQ(S_OK, gridOwner->SetBansenShowMode(true));
  EXPECT_FALSE(gridOwner->IsBansenEnabled());
  ASSERT_EQ(S_OK, gridOwner->SetWOS(CartesianWOS(xy)));
  EXPECT_TRUE(gridOwner->IsBansenEnabled());
  // No call on the owner lies between the two answers, so the host's verdict has to be asked anew
  // each time rather than remembered.
  host->wosValid = false;
  EXPECT_FALSE(gridOwner->IsBansenEnabled());
}

struct SimpleCheckCase {
  // Becomes the suffix of the test name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  VORMathVector first, second;
  bool irregular;
  bool valid;
};

class GridOwnerSimpleCheck : public GridOwner, public testing::WithParamInterface<SimpleCheckCase> {};

TEST_P(GridOwnerSimpleCheck, AgainstTheViewPlane) {
  const SimpleCheckCase& c = GetParam();
  host->simpleCheck = true;
  // The origin lies 4 above the view plane in every case: distance does not count, only direction
  // does.
  VORMathPlane plane = PlaneOf(VORMathPoint(0, 0, 4), c.first, c.second);
  ASSERT_EQ(S_OK, gridOwner->SetWOS(c.irregular ? IrregularWOS(plane) : CartesianWOS(plane)));
  EXPECT_EQ(c.valid, gridOwner->IsBansenEnabled());
  EXPECT_TRUE(log.Assertions().empty());
}

// The first case is turned by 90 degrees, but (0,1,0) x (-1,0,0) = (0,0,1) is still the view's
// normal, so it passes. The second is parallel too and fails for being irregular. The third has
// the normal (0,-1,0), at a right angle to the view's.
INSTANTIATE_TEST_SUITE_P(
    Grid, GridOwnerSimpleCheck,
    testing::Values(SimpleCheckCase{"ParallelCartesian", {0, 1, 0}, {-1, 0, 0}, false, true},
                    SimpleCheckCase{"ParallelIrregular", {1, 0, 0}, {0, 1, 0}, true, false},
                    SimpleCheckCase{"Upright", {1, 0, 0}, {0, 0, 1}, false, false}),
    [](const testing::TestParamInfo<SimpleCheckCase>& i) { return std::string(i.param.name); });

TEST_F(GridOwner, DescriptorCheckOfTheView) {
  VORMathPlane parallel = PlaneOf(VORMathPoint(0, 0, 4), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
  VORMathPlane upright = PlaneOf(VORMathPoint(0, 0, 4), VORMathVector(1, 0, 0), VORMathVector(0, 0, 1));
  // This check accepts an irregular grid, which the simple check above refuses; it still wants a
  // parallel plane and a grid to be there.
  EXPECT_TRUE(host->IsWoSVODValid(Descriptor(IrregularWOS(parallel))));
  EXPECT_FALSE(host->IsWoSVODValid(Descriptor(CartesianWOS(upright))));
  EXPECT_FALSE(host->IsWoSVODValid(Descriptor(WOSWithGrid(nullptr))));
}

TEST_F(GridOwner, PropertiesWithoutGrid) {
  int position = 9;
  double height = 9;
  VORUnicodeString font("kept");
  VORMelBansenLabelGAS gas;
  unsigned char flag = 1;
  VORMathPoint2D min, max;
  EXPECT_EQ(S_FALSE, gridOwner->GetHLabelPosition(position));
  EXPECT_EQ(S_FALSE, gridOwner->GetVLabelPosition(position));
  EXPECT_EQ(S_FALSE, gridOwner->GetLabelPositioningMode(position));
  EXPECT_EQ(S_FALSE, gridOwner->GetLabelGAS(gas));
  EXPECT_EQ(S_FALSE, gridOwner->GetLabelFontName(font));
  EXPECT_EQ(S_FALSE, gridOwner->GetLabelHeight(height));
  EXPECT_EQ(S_FALSE, gridOwner->GetAxisShown(flag));
  EXPECT_EQ(S_FALSE, gridOwner->Get2DBoxAutoMode(flag));
  EXPECT_EQ(S_FALSE, gridOwner->Get2DBox(min, max));
  EXPECT_EQ(S_FALSE, gridOwner->Get2DBoxOverrun(height));
  // Unsetting this property creates no grid, whereas Unset2DBox does, as a later test shows.
  gridOwner->UnsetLabelGAS();
  EXPECT_EQ(9, position);
  EXPECT_EQ(9, height);
  EXPECT_FALSE(owner->GetBansen());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridOwner, ObsoleteHeightOperationsAlwaysFail) {
  int height = 0;
  // The literal 3 is an int and selects the obsolete overload; 3.0 would call the working one.
  EXPECT_EQ(E_FAIL, gridOwner->SetLabelHeight(3));
  EXPECT_EQ(E_FAIL, gridOwner->GetLabelHeight(height));
  EXPECT_TRUE(log.Saw("use SetLabelHeight(double iHeight"));
  EXPECT_TRUE(log.Saw("use GetLabelHeight(double &oHeight"));
  EXPECT_FALSE(owner->GetBansen());
}

TEST_F(GridOwner, PropertySettersCreateTheGrid) {
  // Reached through the properties side of the view too.
  VORIMelBansenProperties_var properties(view);
  ASSERT_TRUE(properties);
  EXPECT_EQ(E_FAIL, properties->SetLabelHeight(2));
  EXPECT_FALSE(owner->GetBansen());
  // Creates the grid although there is no box to remove, while the obsolete setter before it
  // failed without creating one.
  properties->Unset2DBox();
  EXPECT_TRUE(owner->GetBansen());
}
}  // namespace

namespace {
TEST_F(GridOwner, DuplicateOfAnExternalWOS) {
  // A WOS of the document has no descriptor to copy.
  ASSERT_EQ(S_OK, gridOwner->SetWOS(CartesianWOS(xy)));
  EXPECT_FALSE(gridOwner->DuplicateExternalWOS());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridTest, DuplicateOfAnExternalWOSDesignatesTheSameSupport) {
  // Set before SetWOS, because that call creates the grid, and only this type takes the
  // descriptor.
  host->startupType = "BansenExternalWOS";
  VORIMelBansenOwner_var gridOwner(view);
  VORBaseUnknown_var support = CartesianWOS(xy);
  ASSERT_EQ(S_OK, gridOwner->SetWOS(Descriptor(support)));
  PLMIOmbVirtualObjectDescriptor_var copy = gridOwner->DuplicateExternalWOS();
  ASSERT_TRUE(copy);
  // The host's documents keep no set of supports: the copy is answered as it is.
  VORBaseUnknown_var leaf;
  copy->GetLeafObject(leaf);
  EXPECT_TRUE(support->IsEqual(leaf));
  // The copy leads to the same support but is a separate object from the descriptor the grid
  // holds.
  EXPECT_FALSE(copy->IsEqual(gridOwner->GetWOS(false)));
}
}  // namespace
