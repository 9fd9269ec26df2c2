// Grid features of both types: owner back-link, shown flag, working support, the WOS's grid and plane.
#include <limits>

#include "GridTestSupport.h"
#include "VORISpecAttrAccess.h"
#include "VORSpecFaults.h"

namespace {
// Runs one set of tests on both grid types, named by the test parameter. The types differ in what
// SetWOS takes, the support itself or a descriptor that designates it, and AsWOS hides this from
// the tests. A typical test sets a WOS, makes something about it unusable or a write fail, and
// then checks the return code, what the grid still answers and what reached the assertion log.
// SetUp runs the base fixture before it makes the grid, and TearDown goes the other way round.
class GridFeature : public GridTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    grid = NewGrid(GetParam());
    ASSERT_TRUE(grid);
  }
  void TearDown() override {
    // Members are destroyed only after TearDown, so without this line the grid would outlive what
    // the base fixture takes down.
    grid = nullptr;
    GridTest::TearDown();
  }
  bool External() const { return std::string(GetParam()) == "BansenExternalWOS"; }
  // The WOS in the form the grid type takes.
  VORBaseUnknown_var AsWOS(const VORBaseUnknown_var& iSupport) { return External() ? Descriptor(iSupport) : iSupport; }
  // Tells an attribute with a stored value from one without. The getters cannot: a hidden grid
  // reads the same whether false was written or nothing was.
  bool Valuated(const char* iName) {
    VORISpecAttrAccess_var attributes(grid);
    VORISpecAttrKey_var key;
    key.Attach(attributes->GetAttrKey(iName));
    return attributes->TestAttributeValue(key);
  }

  VORIMelBansenPriv_var grid;
};

INSTANTIATE_TEST_SUITE_P(Grid, GridFeature, testing::Values("BansenPlx", "BansenExternalWOS"));

TEST_P(GridFeature, NewGridHasNothing) {
  EXPECT_FALSE(grid->IsShown());
  EXPECT_FALSE(grid->GetWOS(true));
  EXPECT_FALSE(grid->GetWOSGrid(false));
  EXPECT_FALSE(grid->TestWOSGridType());
  EXPECT_FALSE(grid->GetOwner());
  VORMathPlane plane;
  // E_FAIL stands for no WOS at all. A WOS without a grid object gives S_FALSE, and one whose axes
  // span no plane gives E_UNEXPECTED.
  EXPECT_EQ(E_FAIL, grid->GetWOSPlane(plane));
  // Having no WOS is a normal state and asserts nothing.
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_P(GridFeature, ShownFlagIsStored) {
  EXPECT_EQ(S_OK, grid->SetShown(true));
  EXPECT_TRUE(grid->IsShown());
  // Read again through the grid that the owner answers, so the flag belongs to the stored grid and
  // not to this handle.
  EXPECT_TRUE(VORIMelBansenPriv_var(owner->GetBansen())->IsShown());
  EXPECT_EQ(S_OK, grid->SetShown(false));
  EXPECT_FALSE(grid->IsShown());
  // Hiding writes false; it does not unset the attribute.
  EXPECT_TRUE(Valuated("Shown"));
}

TEST_P(GridFeature, FailedShownWriteIsReported) {
  VORSpecFaults::FailWrites(grid, "Shown");
  EXPECT_EQ(E_UNEXPECTED, grid->SetShown(true));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  VORSpecFaults::Clear();
  EXPECT_FALSE(grid->IsShown());
}

TEST_P(GridFeature, OwnerIsHeldWeakly) {
  EXPECT_EQ(E_UNEXPECTED, grid->SetOwner(nullptr));
  EXPECT_TRUE(log.Saw("NULL handler"));
  {
    // The only strong handle, gone at the closing brace. A back-link that counted as a reference
    // would keep this object alive, and a view and its grid would keep each other alive.
    VORBaseUnknown_var transient = VORTestPlacedInstance::Create(VORMathTransformation());
    ASSERT_EQ(S_OK, grid->SetOwner(transient));
    EXPECT_TRUE(grid->GetOwner()->IsEqual(transient));
  }
  // A lost owner reads as null, not as a stale pointer, and a new one can be set afterwards.
  EXPECT_FALSE(grid->GetOwner());
  ASSERT_EQ(S_OK, grid->SetOwner(view));
  EXPECT_TRUE(grid->GetOwner()->IsEqual(view));
}

TEST_P(GridFeature, WOSIsSetReplacedAndRemoved) {
  // Differs from xy in origin and directions, so the plane read below shows that the second WOS
  // took the place of the first.
  VORMathPlane yz = PlaneOf(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
  VORBaseUnknown_var first = CartesianWOS(xy), second = CartesianWOS(yz);
  ASSERT_EQ(S_OK, grid->SetWOS(AsWOS(first)));
  ASSERT_EQ(S_OK, grid->SetWOS(AsWOS(second)));
  VORBaseUnknown_var held = grid->GetWOS(true);
  ASSERT_TRUE(held);
  if (External()) {
    // The grid answers the descriptor, which designates the support.
    PLMIOmbVirtualObjectDescriptor_var descriptor(held);
    ASSERT_TRUE(descriptor);
    VORBaseUnknown_var leaf;
    descriptor->GetLeafObject(leaf);
    EXPECT_TRUE(second->IsEqual(leaf));
  } else {
    EXPECT_TRUE(second->IsEqual(held));
  }
  VORMathPlane plane;
  EXPECT_EQ(S_OK, grid->GetWOSPlane(plane));
  ExpectSamePlane(yz, plane);
  // Null removes the WOS, whereas SetOwner refuses null.
  EXPECT_EQ(S_OK, grid->SetWOS(nullptr));
  EXPECT_FALSE(Valuated("WOS"));
  EXPECT_FALSE(grid->GetWOS(false));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_P(GridFeature, RefusedOrFailedWOSKeepsTheCurrentOne) {
  VORBaseUnknown_var current = CartesianWOS(xy);
  ASSERT_EQ(S_OK, grid->SetWOS(AsWOS(current)));
  VORBaseUnknown_var before = grid->GetWOS(false);
  // A support of the document for an external grid, a descriptor for a grid of the document.
  VORBaseUnknown_var wrong = External() ? CartesianWOS(xy) : Descriptor(CartesianWOS(xy));
  // Refused for its form: the write has not been made to fail yet.
  EXPECT_EQ(E_UNEXPECTED, grid->SetWOS(wrong));
  EXPECT_TRUE(log.Saw("ON POINTER "));
  VORSpecFaults::FailWrites(grid, "WOS");
  // Now the form is right and the write itself fails, which is the other way to lose a WOS.
  EXPECT_EQ(E_UNEXPECTED, grid->SetWOS(AsWOS(CartesianWOS(xy))));
  // Lifted before the grid is read back, so that the check sees what is really stored.
  VORSpecFaults::Clear();
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  VORBaseUnknown_var after = grid->GetWOS(true);
  ASSERT_TRUE(after);
  if (External()) {
    VORBaseUnknown_var leaf;
    PLMIOmbVirtualObjectDescriptor_var(after)->GetLeafObject(leaf);
    EXPECT_TRUE(current->IsEqual(leaf));
  } else {
    EXPECT_TRUE(current->IsEqual(after));
  }
}

TEST_P(GridFeature, WOSGridOnlyUsableWhenCartesianInBothDirections) {
  struct Case {
    VORBaseUnknown_var support;
    bool usable;
  };
  const Case cases[] = {{CartesianWOS(xy, 2), true}, {CartesianWOS(xy, 1), false}, {IrregularWOS(xy), false}};
  for (const Case& c : cases) {
    ASSERT_EQ(S_OK, grid->SetWOS(AsWOS(c.support)));
    // The grid object is answered in all three cases. Whether it can be used is a separate
    // question, put to TestWOSGridType.
    EXPECT_TRUE(grid->GetWOSGrid(false));
    EXPECT_EQ(c.usable, grid->TestWOSGridType());
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_P(GridFeature, AWOSGridWhoseAxesSpanNoPlaneGivesNoPlane) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    VORMathPoint origin;
    VORMathVector first, second;
  } cases[] = {{"parallel directions", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
               {"a null direction", {0, 0, 0}, {0, 0, 0}, {0, 1, 0}},
               {"a direction of no numbers", {0, 0, 0}, {nan, 0, 0}, {0, 1, 0}},
               {"an origin of no numbers", {nan, 0, 0}, {1, 0, 0}, {0, 1, 0}}};
  for (const Case& c : cases) {
    // SetWOS accepts such a grid; its axes are judged when the plane is asked for. Directions (1,
    // 0, 0) and (2, 0, 0), for instance, have a null cross product and so give no normal.
    ASSERT_EQ(S_OK, grid->SetWOS(AsWOS(WOSWithGrid(VORHostWorkingSupport::CartesianGrid(c.origin, c.first, c.second)))));
    // Cleared for each case, so that a message from the case before cannot satisfy the check.
    log.Clear();
    VORMathPlane away = PlaneOf(VORMathPoint(9, 9, 9), VORMathVector(0, 0, 1), VORMathVector(1, 0, 0));
    // Filled in beforehand with a plane unlike any of the cases, so that a write to the output
    // before the refusal would show.
    VORMathPlane plane = away;
    EXPECT_EQ(E_UNEXPECTED, grid->GetWOSPlane(plane)) << c.what;
    EXPECT_TRUE(log.Saw("BOOL IS FALSE")) << c.what;
    ExpectSamePlane(away, plane);
  }
}

TEST_P(GridFeature, WOSWithoutUsableGrid) {
  // No grid object: asserted, not usable, and no plane to give.
  ASSERT_EQ(S_OK, grid->SetWOS(AsWOS(WOSWithGrid(nullptr))));
  EXPECT_FALSE(grid->TestWOSGridType());
  EXPECT_TRUE(log.Saw("NULL handler"));
  VORMathPlane away = PlaneOf(VORMathPoint(9, 9, 9), VORMathVector(0, 0, 1), VORMathVector(1, 0, 0));
  VORMathPlane plane = away;
  // S_FALSE and not an error code, with the output left as it was.
  EXPECT_EQ(S_FALSE, grid->GetWOSPlane(plane));
  ExpectSamePlane(away, plane);
  // A grid object of neither kind.
  log.Clear();
  ASSERT_EQ(S_OK, grid->SetWOS(AsWOS(WOSWithGrid(root))));
  EXPECT_FALSE(grid->TestWOSGridType());
  EXPECT_TRUE(log.Saw("Grid Unknown type"));
}

TEST_P(GridFeature, UnreadableShownFlagReadsAsHidden) {
  // Stored as true, so the false below comes from the failed read and not from the stored value.
  ASSERT_EQ(S_OK, grid->SetShown(true));
  VORSpecFaults::FailReads(grid, "Shown");
  EXPECT_FALSE(grid->IsShown());
}


TEST_F(GridTest, ExternalWOSWhoseProductIsGoneReadsAsNone) {
  VORBaseUnknown_var grid = NewGrid("BansenExternalWOS");
  VORIMelBansenPriv_var priv(grid);
  ASSERT_EQ(S_OK, priv->SetWOS(Descriptor(CartesianWOS(xy))));
  ASSERT_TRUE(priv->GetWOS(true));
  // The grid still holds its descriptor, but with the product gone there is no support to reach.
  // It then answers like a grid that was given no WOS, down to E_FAIL for the plane.
  root = nullptr;
  EXPECT_FALSE(priv->GetWOS(true));
  EXPECT_FALSE(priv->GetWOSGrid(true));
  VORMathPlane plane;
  EXPECT_EQ(E_FAIL, priv->GetWOSPlane(plane));
}
}  // namespace
