// The owner-side adapter: finding, creating and storing a view's grid, and handing its display on.
#include "GridTestSupport.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecObject.h"
#include "VORMelProtectedServices.h"
#include "VORSpecFaults.h"

namespace {
using GridOwnerAdapter = GridTest;

// The feature held by the view's grid attribute.
VORBaseUnknown_var Stored(const VORBaseUnknown_var& iView) {
  VORISpecAttrAccess_var attributes(iView);
  VORISpecAttrKey_var key;
  key.Attach(attributes->GetAttrKey("Bansen"));
  VORBaseUnknown_var grid;
  // The answer of the read is not looked at. Callers go by the returned handler: empty means that
  // the attribute holds no grid.
  attributes->GetSpecObject(key, grid);
  return grid;
}

// Compared before and after a refused creation, to see that the feature made on the way has gone
// again.
int FeatureCount(VORHostDocument* iDocument) { return VORIContainer_var(iDocument->Container())->FeatureCount(); }

TEST_F(GridOwnerAdapter, ViewWithoutGridAnswersNoneSilently) {
  EXPECT_FALSE(owner->GetBansen());
  EXPECT_EQ(S_FALSE, owner->DisplayBansen());
  EXPECT_EQ(S_FALSE, owner->HideBansen());
  EXPECT_EQ(S_FALSE, owner->InitDisplayBansen(nullptr));
  // A view without a grid is an ordinary state, so neither the lookup nor the display calls may
  // assert.
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridOwnerAdapter, CreatedGridIsStoredInTheViewsContainer) {
  // Both types are made for the same view, so the second round also shows that the attribute and
  // the lookup answer the new grid and no longer the first one.
  for (const char* type : {"BansenPlx", "BansenExternalWOS"}) {
    VORBaseUnknown_var grid = NewGrid(type);
    ASSERT_TRUE(grid) << type;
    VORISpecObject_var feature(grid);
    ASSERT_TRUE(feature);
    EXPECT_STREQ(type, feature->GetType());
    VORIContainer_var container;
    container.Attach(feature->GetFeatContainer());
    EXPECT_TRUE(container->IsEqual(document->Container()));
    // Read once directly from the attribute and once through the adapter, so that storing and
    // finding are checked apart from each other.
    EXPECT_TRUE(grid->IsEqual(Stored(view)));
    EXPECT_TRUE(grid->IsEqual(owner->GetBansen()));
    EXPECT_FALSE(VORIMelBansenPriv_var(grid)->GetWOS(false));
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridOwnerAdapter, CreatedGridReceivesTheWOS) {
  VORBaseUnknown_var wos = CartesianWOS(xy);
  VORBaseUnknown_var grid = owner->CreateAndStoreBansen(wos);
  ASSERT_TRUE(grid);
  VORBaseUnknown_var held = VORIMelBansenPriv_var(grid)->GetWOS(false);
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->IsEqual(wos));
}

TEST_F(GridOwnerAdapter, GridWhoseWOSIsRefusedIsNotKept) {
  // A working support of this document is no descriptor: the external grid refuses it.
  host->startupType = "BansenExternalWOS";
  // Taken before CartesianWOS adds its own feature as the argument of the call. The count
  // therefore ends one higher; a grid left behind would make it two.
  const int before = FeatureCount(document);
  EXPECT_FALSE(owner->CreateAndStoreBansen(CartesianWOS(xy)));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  EXPECT_FALSE(Stored(view));
  EXPECT_EQ(before + 1, FeatureCount(document));  // the support made for the call
}

TEST_F(GridOwnerAdapter, AGridThatCannotBeStoredIsNotKept) {
  const int before = FeatureCount(document);
  // Two ways for storing to fail: first the view has no attribute of this name, then the attribute
  // exists but writing it is made to fail. In both, the grid already created must be removed
  // again.
  host->attributeName = "NoSuchAttribute";
  EXPECT_FALSE(owner->CreateAndStoreBansen(nullptr));
  EXPECT_EQ(before, FeatureCount(document));
  host->attributeName = "Bansen";
  VORSpecFaults::FailWrites(view, "Bansen");
  EXPECT_FALSE(owner->CreateAndStoreBansen(nullptr));
  // The injected failure is lifted before the attribute is read back below.
  VORSpecFaults::Clear();
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  // The same starting count serves both attempts, since no working support is passed and nothing
  // else adds a feature.
  EXPECT_EQ(before, FeatureCount(document));
  EXPECT_FALSE(Stored(view));
}

// One way in which the host can let a creation down. The type and attribute names go onto the host
// as they stand and may be null, which stands for a host that names none.
struct HostFault {
  const char* name;
  const char* startupType;
  const char* attributeName;
  bool ownsSpecObject;
  const char* message;  // the assertion's message; null for none
};

// GridTest already is a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class GridOwnerAdapterHostFaults : public GridTest, public testing::WithParamInterface<HostFault> {};

TEST_P(GridOwnerAdapterHostFaults, CreationGivesNoGrid) {
  const HostFault& f = GetParam();
  host->startupType = f.startupType;
  host->attributeName = f.attributeName;
  host->ownsSpecObject = f.ownsSpecObject;
  EXPECT_FALSE(owner->CreateAndStoreBansen(nullptr));
  // Exactly one assertion: the creation has to stop at the first fault. It is an ASSERT because
  // the next line reads element 0.
  ASSERT_EQ(1u, log.Assertions().size());
  EXPECT_NE(std::string::npos, log.Assertions()[0].find("ON POINTER ")) << log.Assertions()[0];
  // Compares two truth values, so it works both ways: the cases that name the message must log it,
  // and the others must not.
  EXPECT_EQ(std::string(f.message) == "NULL handler", log.Saw("NULL handler"));
  host->attributeName = "Bansen";
  // Stored asks the view for its attribute by a fixed name, so it finds a stored grid whatever
  // name the host gave during the call.
  EXPECT_FALSE(Stored(view));
}

// An empty message marks the cases whose assertion must not speak of a null handler: the missing
// attribute name and the unknown attribute.
INSTANTIATE_TEST_SUITE_P(
    Grid, GridOwnerAdapterHostFaults,
    testing::Values(HostFault{"NoAttributeName", "BansenPlx", nullptr, true, ""},
                    HostFault{"NoOwnerFeature", "BansenPlx", "Bansen", false, "NULL handler"},
                    HostFault{"UnknownStartup", "NoSuchGrid", "Bansen", true, "NULL handler"},
                    // A host that names no type gets no grid rather than a handler over a null name.
                    HostFault{"NoStartupType", nullptr, "Bansen", true, "NULL handler"},
                    HostFault{"UnknownAttribute", "BansenPlx", "NoSuchAttribute", true, ""}),
    [](const testing::TestParamInfo<HostFault>& i) { return std::string(i.param.name); });

TEST_F(GridOwnerAdapter, LookupFaults) {
  host->attributeName = nullptr;
  EXPECT_FALSE(owner->GetBansen());
  host->attributeName = "Bansen";
  host->ownsSpecObject = false;
  EXPECT_FALSE(owner->GetBansen());
  // One assertion for each host fault above: no attribute name, then no owner feature.
  EXPECT_EQ(2u, log.Assertions().size());
  // An attribute the view does not have is no fault.
  log.Clear();
  // The owner feature is restored first, so that the unknown attribute is the only thing left to
  // stop the lookup.
  host->ownsSpecObject = true;
  host->attributeName = "NoSuchAttribute";
  EXPECT_FALSE(owner->GetBansen());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridOwnerAdapter, DisplayCallsReachTheGridsDisplayAndPassItsAnswer) {
  VORBaseUnknown_var grid = NewGrid("BansenPlx");
  VORHostGridDisplay* display = VORHostGridDisplay::Of(grid);
  ASSERT_TRUE(display);
  EXPECT_EQ(S_OK, owner->InitDisplayBansen(nullptr));
  // An object that is no display editor is passed on as none.
  EXPECT_EQ(S_OK, owner->InitDisplayBansen(view));
  EXPECT_EQ(S_OK, owner->DisplayBansen());
  // Changed only now, after three successful calls, so the failure returned by HideBansen can only
  // be the display's own answer handed through.
  display->answer = E_FAIL;
  EXPECT_EQ(E_FAIL, owner->HideBansen());
  // The second "init none" is the call made with the view, which arrives as if no editor had been
  // given.
  EXPECT_EQ((std::vector<std::string>{"init none", "init none", "display", "hide"}), display->calls);
}

TEST_F(GridOwnerAdapter, DeletedGridIsLookedUpAgain) {
  VORBaseUnknown_var first = NewGrid("BansenPlx");
  // Makes the owner find and use the first grid, so a reference kept past the deletion would show
  // in the next call.
  ASSERT_EQ(S_OK, owner->DisplayBansen());
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(first));
  // Drops the test's own handler, so that it does not hold on to the deleted grid.
  first = nullptr;
  EXPECT_EQ(S_FALSE, owner->DisplayBansen());
  VORBaseUnknown_var second = NewGrid("BansenExternalWOS");
  EXPECT_EQ(S_OK, owner->DisplayBansen());
  // One entry only: the display call made for the first grid must not appear on the second grid's
  // display.
  EXPECT_EQ(std::vector<std::string>{"display"}, VORHostGridDisplay::Of(second)->calls);
}
}  // namespace
