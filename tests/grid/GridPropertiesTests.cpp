// Display properties of both grid types: how each is stored and read back, and the default 2D box.
#include <cmath>
#include <limits>

#include "GridTestSupport.h"
#include "VORGSMCartesianGrid.h"
#include "VORGSMIrregularGrid.h"
#include "VORIMelBansenOwner.h"
#include "VORIMelBansenProperties.h"
#include "VORISpecAttrAccess.h"
#include "VORSpecFaults.h"

namespace {
// The parameter is the type name handed to NewGrid, so each test runs once per grid type. The grid
// gets no WOS, which is why no default box exists in these tests.
class GridProperties : public GridTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    grid = NewGrid(GetParam());
    properties = grid;
    ASSERT_TRUE(properties) << "the grid answers no VORIMelBansenProperties";
  }
  // Both handles refer to the grid in the view, so they are released before the base tears the
  // document down.
  void TearDown() override {
    properties = nullptr;
    grid = nullptr;
    GridTest::TearDown();
  }
  // Gives two results, the attribute access as return value and the key of the named attribute
  // through oKey. Tests use it to see or set the stored value behind the property methods.
  VORISpecAttrAccess_var Attributes(VORISpecAttrKey_var& oKey, const char* iName) {
    VORISpecAttrAccess_var attributes(grid);
    oKey.Attach(attributes->GetAttrKey(iName));
    return attributes;
  }
  int StoredInteger(const char* iName) {
    VORISpecAttrKey_var key;
    // The result of the read is not checked; a read that fails returns -99, which no test expects.
    int value = -99;
    // The key is filled in time because C++17 evaluates the object expression, here the call of
    // Attributes, before the arguments of GetInteger.
    Attributes(key, iName)->GetInteger(key, value);
    return value;
  }
  void StoreInteger(const char* iName, int iValue) {
    VORISpecAttrKey_var key;
    // An ASSERT in a helper leaves only the helper: the test is marked as failed but goes on.
    ASSERT_EQ(S_OK, Attributes(key, iName)->SetInteger(key, iValue));
  }

  VORBaseUnknown_var grid;
  VORIMelBansenProperties_var properties;
};

INSTANTIATE_TEST_SUITE_P(Grid, GridProperties, testing::Values("BansenPlx", "BansenExternalWOS"));

TEST_P(GridProperties, LabelPositionsAreStoredOneUp) {
  struct Case {
    int given, stored, read;
  };
  // Values 0 to 3 are stored plus one and read back minus one, so 2 is stored as 3 and read as 2.
  // Values outside, such as 7 and -1, are accepted with S_OK, stored as -1 and read as 5.
  for (const Case& c : {Case{0, 1, 0}, Case{2, 3, 2}, Case{3, 4, 3}, Case{7, -1, 5}, Case{-1, -1, 5}}) {
    ASSERT_EQ(S_OK, properties->SetHLabelPosition(c.given));
    // The vertical position gets the mirrored value, 3 for 0 and 1 for 2, so that mixing up the
    // two attributes would show.
    ASSERT_EQ(S_OK, properties->SetVLabelPosition(3 - c.given));
    EXPECT_EQ(c.stored, StoredInteger("HLabelPosition")) << c.given;
    int read = -1;
    EXPECT_EQ(S_OK, properties->GetHLabelPosition(read));
    EXPECT_EQ(c.read, read) << c.given;
  }
  // The last vertical position given was 4, out of range.
  int vertical = -1;
  EXPECT_EQ(S_OK, properties->GetVLabelPosition(vertical));
  EXPECT_EQ(5, vertical);
}

TEST_P(GridProperties, NothingStoredReadsAsNothing) {
  int position = -1, mode = 7;
  EXPECT_EQ(S_FALSE, properties->GetHLabelPosition(position));
  // The caller's value is replaced by 4 despite S_FALSE. That differs from 5, the answer for a
  // stored value out of range, and from the owner without a grid, which leaves the variable alone.
  EXPECT_EQ(4, position);
  // The positioning mode is the exception here, with S_OK although nothing was stored.
  EXPECT_EQ(S_OK, properties->GetLabelPositioningMode(mode));
  VORMelBansenLabelGAS gas{5, 6};
  EXPECT_EQ(S_FALSE, properties->GetLabelGAS(gas));
  EXPECT_EQ(5, gas.first);
  VORUnicodeString font("Kept");
  EXPECT_EQ(S_FALSE, properties->GetLabelFontName(font));
  EXPECT_EQ(VORUnicodeString("Kept"), font);
  double height = 9, overrun = 9;
  EXPECT_EQ(S_FALSE, properties->GetLabelHeight(height));
  EXPECT_EQ(S_FALSE, properties->Get2DBoxOverrun(overrun));
  // The sum is 9 + 9 - 9 = 9 as long as both variables were left alone.
  EXPECT_EQ(9, height + overrun - 9);
  unsigned char axis = 1, automatic = 1;
  EXPECT_EQ(S_FALSE, properties->GetAxisShown(axis));
  EXPECT_EQ(S_FALSE, properties->Get2DBoxAutoMode(automatic));
  // Both flags start at 1 and are unsigned, so a sum of 0 means that each was cleared, again
  // despite S_FALSE.
  EXPECT_EQ(0, axis + automatic);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_P(GridProperties, PositioningModeIsZeroOrOne) {
  int mode = -1;
  ASSERT_EQ(S_OK, properties->SetLabelPositioningMode(5));
  // The setter does not refuse 5, it stores 0 in its place, so the caller gets no sign that the
  // value was changed.
  EXPECT_EQ(0, StoredInteger("LabelPositioningMode"));
  ASSERT_EQ(S_OK, properties->SetLabelPositioningMode(1));
  ASSERT_EQ(S_OK, properties->GetLabelPositioningMode(mode));
  EXPECT_EQ(1, mode);
  // A stored value out of range leaves the caller's value.
  StoreInteger("LabelPositioningMode", 7);
  mode = 42;
  // S_OK does not promise that the mode was written, so a caller has to initialise its variable.
  EXPECT_EQ(S_OK, properties->GetLabelPositioningMode(mode));
  EXPECT_EQ(42, mode);
}

TEST_P(GridProperties, ValuesRoundTrip) {
  // The first number has all four bytes different and the second is negative, so a lost byte or
  // sign would be seen.
  ASSERT_EQ(S_OK, properties->SetLabelGAS({0x12345678, -3}));
  ASSERT_EQ(S_OK, properties->SetLabelFontName(VORUnicodeString("Mono")));
  // Negative heights are accepted. -2.5 and the overrun -0.75 have exact binary forms, which
  // allows the plain equality tests below.
  ASSERT_EQ(S_OK, properties->SetLabelHeight(-2.5));
  ASSERT_EQ(S_OK, properties->SetAxisShown(1));
  ASSERT_EQ(S_OK, properties->Set2DBoxAutoMode(0));
  ASSERT_EQ(S_OK, properties->Set2DBoxOverrun(-0.75));
  VORMelBansenLabelGAS gas;
  VORUnicodeString font;
  double height = 0, overrun = 0;
  unsigned char axis = 0, automatic = 1;
  EXPECT_EQ(S_OK, properties->GetLabelGAS(gas));
  EXPECT_EQ(0x12345678, gas.first);
  EXPECT_EQ(-3, gas.second);
  EXPECT_EQ(S_OK, properties->GetLabelFontName(font));
  EXPECT_EQ(VORUnicodeString("Mono"), font);
  EXPECT_EQ(S_OK, properties->GetLabelHeight(height));
  EXPECT_EQ(-2.5, height);
  EXPECT_EQ(S_OK, properties->GetAxisShown(axis));
  EXPECT_EQ(1, axis);
  // A stored 0 reads as S_OK, whereas a flag that was never stored gives 0 with S_FALSE; only the
  // result tells them apart.
  EXPECT_EQ(S_OK, properties->Get2DBoxAutoMode(automatic));
  EXPECT_EQ(0, automatic);
  EXPECT_EQ(S_OK, properties->Get2DBoxOverrun(overrun));
  EXPECT_EQ(-0.75, overrun);
  properties->UnsetLabelGAS();
  EXPECT_EQ(S_FALSE, properties->GetLabelGAS(gas));
}

TEST_P(GridProperties, ObsoleteHeightOperations) {
  int height = 0;
  EXPECT_EQ(E_FAIL, properties->SetLabelHeight(3));
  EXPECT_EQ(E_FAIL, properties->GetLabelHeight(height));
  EXPECT_TRUE(log.Saw("use SetLabelHeight(double iHeight)"));
  EXPECT_TRUE(log.Saw("use GetLabelHeight(double &iHeight)"));
  double stored = 0;
  // The refused integer setter stored nothing, so the height still counts as unset.
  EXPECT_EQ(S_FALSE, properties->GetLabelHeight(stored));
}

TEST_P(GridProperties, StoredBoxAndBackToNoDefault) {
  VORMathPoint2D min, max;
  // Four different coordinates make swapped corners or swapped axes visible.
  ASSERT_EQ(S_OK, properties->Set2DBox(VORMathPoint2D(-1, -2), VORMathPoint2D(3, 4)));
  EXPECT_EQ(S_OK, properties->Get2DBox(min, max));
  EXPECT_EQ(-1, min.GetX());
  EXPECT_EQ(-2, min.GetY());
  EXPECT_EQ(3, max.GetX());
  EXPECT_EQ(4, max.GetY());
  ASSERT_EQ(S_OK, properties->Unset2DBox());
  // Without a WOS there is no default.
  EXPECT_EQ(S_FALSE, properties->Get2DBox(min, max));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_P(GridProperties, StoredValuesThatAreNoNumbersAreRefused) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double stored : {std::nan(""), inf, -inf}) {
    SCOPED_TRACE(stored);
    // The log is emptied in each round, as the number of assertions is counted at the end of it.
    log.Clear();
    // The setters take NaN and the infinities without complaint; only the getters check, so a
    // stored value can be unreadable.
    ASSERT_EQ(S_OK, properties->SetLabelHeight(stored));
    ASSERT_EQ(S_OK, properties->Set2DBoxOverrun(stored));
    // One bad coordinate out of four is enough to refuse the whole box, and the good minimum
    // corner is not handed out either.
    ASSERT_EQ(S_OK, properties->Set2DBox(VORMathPoint2D(-1, -2), VORMathPoint2D(3, stored)));
    double height = 7, overrun = 8;
    VORMathPoint2D min(5, 5), max(6, 6);
    EXPECT_EQ(E_UNEXPECTED, properties->GetLabelHeight(height));
    EXPECT_EQ(E_UNEXPECTED, properties->Get2DBoxOverrun(overrun));
    EXPECT_EQ(E_UNEXPECTED, properties->Get2DBox(min, max));
    EXPECT_EQ(7, height);
    EXPECT_EQ(8, overrun);
    EXPECT_EQ(5, min.GetX());
    EXPECT_EQ(6, max.GetY());
    // Three refused reads, one assertion each.
    EXPECT_EQ(3u, log.Assertions().size());
    EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  }
}

TEST_P(GridProperties, AFailedWriteKeepsTheStoredBoxWhole) {
  for (int after = 0; after <= 3; ++after) {
    SCOPED_TRACE(after);
    // Stores the old box again, because a round whose write went through would leave the new one.
    ASSERT_EQ(S_OK, properties->Set2DBox(VORMathPoint2D(-1, -2), VORMathPoint2D(3, 4)));
    VORSpecFaults::FailWrites(grid, "2DBox", 1, after);
    // The round does not presume whether the write fails; the result decides which box is expected
    // below, entirely the old one or entirely the new one.
    const bool failed = FAILED(properties->Set2DBox(VORMathPoint2D(1, 2), VORMathPoint2D(5, 6)));
    // The fault is lifted before the box is read and before the next round writes the old box.
    VORSpecFaults::Clear();
    VORMathPoint2D min, max;
    EXPECT_EQ(S_OK, properties->Get2DBox(min, max));
    EXPECT_EQ(failed ? VORMathPoint2D(-1, -2) : VORMathPoint2D(1, 2), min);
    EXPECT_EQ(failed ? VORMathPoint2D(3, 4) : VORMathPoint2D(5, 6), max);
  }
  VORSpecFaults::FailWrites(grid, "HLabelPosition");
  EXPECT_EQ(E_UNEXPECTED, properties->SetHLabelPosition(1));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}

// The default box needs a grid bound to its owner view (the view plane is the XY plane).
class GridDefaultBox : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    gridOwner = view;
    ASSERT_TRUE(gridOwner);
  }
  void TearDown() override {
    gridOwner = nullptr;
    GridTest::TearDown();
  }
  HRESULT BoxOf(const VORBaseUnknown_var& iWOS, VORMathPoint2D& oMin, VORMathPoint2D& oMax) {
    // Going through the owner creates the grid and binds it to the view, which the default box
    // depends on. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_EQ(S_OK, gridOwner->SetWOS(iWOS));
    // The result tells where the box comes from: S_OK for a stored one, 2 for a default worked out
    // from the WOS, S_FALSE for none.
    return gridOwner->Get2DBox(oMin, oMax);
  }
  VORBaseUnknown_var Bounded(const VORMathPlane& iPlane, int iFirstFlag, int iSecondFlag, double iFirstExtent,
                             double iSecondExtent, const VORBaseUnknown_var& iStart) {
    // Style 1 is the one that yields a default box; the helper's usual style 2 yields none.
    VORBaseUnknown_var g = VORHostWorkingSupport::CartesianGrid(iPlane.GetOrigin(), iPlane.GetFirstDirection(),
                                                                iPlane.GetSecondDirection(), 1);
    EXPECT_EQ(S_OK, VORGSMCartesianGrid::SetBounds(g, iFirstFlag, iSecondFlag, iFirstExtent, iSecondExtent, iStart));
    return WOSWithGrid(g);
  }
  void ExpectBox(const VORMathPoint2D& iMin, const VORMathPoint2D& iMax, const VORMathPoint2D& oMin,
                 const VORMathPoint2D& oMax) {
    // The o-prefixed corners are the computed ones; the tolerance absorbs rounding from the
    // mapping to the view.
    EXPECT_NEAR(iMin.GetX(), oMin.GetX(), 1e-9);
    EXPECT_NEAR(iMin.GetY(), oMin.GetY(), 1e-9);
    EXPECT_NEAR(iMax.GetX(), oMax.GetX(), 1e-9);
    EXPECT_NEAR(iMax.GetY(), oMax.GetY(), 1e-9);
  }
  VORIMelBansenOwner_var gridOwner;
};

TEST_F(GridDefaultBox, BoundedGridRunsFromItsStartPointAlongItsFlags) {
  VORMathPoint2D min, max;
  VORBaseUnknown_var start = VORTestPointFeature::Create(VORMathPoint(2, 3, 0));
  // Along x the grid goes from 2 to 2 - 10 = -8, along y from 3 to 3 + 4 = 7. The corners are put
  // in order, so the end point -8 becomes the minimum.
  EXPECT_EQ(2, BoxOf(Bounded(xy, -1, 1, -10, 4, start), min, max));
  ExpectBox(VORMathPoint2D(-8, 3), VORMathPoint2D(2, 7), min, max);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridDefaultBox, BoundedGridOnATurnedRaisedPlaneIsMappedToTheView) {
  // No start point: the grid starts at its origin; its first direction is the view's y.
  VORMathPlane turned = PlaneOf(VORMathPoint(0, 0, 5), VORMathVector(0, 1, 0), VORMathVector(-1, 0, 0));
  VORMathPoint2D min, max;
  // The extent 10 runs along the view's y, from 0 to 10, and the extent 4 along its negative x,
  // from 0 to -4. The height 5 of the plane drops out.
  EXPECT_EQ(2, BoxOf(Bounded(turned, 1, 1, 10, 4, nullptr), min, max));
  ExpectBox(VORMathPoint2D(-4, 0), VORMathPoint2D(0, 10), min, max);
}

TEST_F(GridDefaultBox, IrregularGridSpansItsFirstAndLastPoints) {
  VORMathPoint2D min, max;
  VORBaseUnknown_var g = VORGSMIrregularGrid::Create(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0),
                                                     {VORMathPoint(3, 1, 0), VORMathPoint(9, 9, 0), VORMathPoint(-2, 4, 0)});
  // Only (3,1) and (-2,4) count, and the smaller and larger value is taken per axis. The middle
  // point (9,9) lies outside the resulting box.
  EXPECT_EQ(2, BoxOf(WOSWithGrid(g), min, max));
  ExpectBox(VORMathPoint2D(-2, 1), VORMathPoint2D(3, 4), min, max);
}

TEST_F(GridDefaultBox, IrregularGridWithOnePointIsThePlanesOrigin) {
  VORMathPoint2D min, max;
  VORBaseUnknown_var g = VORGSMIrregularGrid::Create(VORMathPoint(1, 2, 7), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0),
                                                     {VORMathPoint(5, 5, 7)});
  // The single point (5,5) is not used. Both corners fall on the origin (1,2), and this empty box
  // still counts as a default, with result 2.
  EXPECT_EQ(2, BoxOf(WOSWithGrid(g), min, max));
  ExpectBox(VORMathPoint2D(1, 2), VORMathPoint2D(1, 2), min, max);
}

TEST_F(GridDefaultBox, NoDefaultForUnboundedOrUnknownGrids) {
  VORMathPoint2D min(7, 7), max(8, 8);
  EXPECT_EQ(S_FALSE, BoxOf(CartesianWOS(xy, 2), min, max));
  // The root object stands in the place of the grid here. An object of unknown type means no
  // default, not an error.
  EXPECT_EQ(S_FALSE, BoxOf(WOSWithGrid(root), min, max));
  // Both calls share these variables, so neither of them wrote its output.
  EXPECT_EQ(7, min.GetX());
  EXPECT_EQ(8, max.GetY());
}

TEST_F(GridDefaultBox, Failures) {
  VORMathPoint2D min, max;
  // A bounded grid without its extents; a start point without geometry.
  VORBaseUnknown_var noExtents = WOSWithGrid(VORHostWorkingSupport::CartesianGrid(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0),
                                                                                  VORMathVector(0, 1, 0), 1));
  // A bounded grid that lacks its data is an error, in contrast to the S_FALSE of a grid without
  // bounds.
  EXPECT_EQ(E_UNEXPECTED, BoxOf(noExtents, min, max));
  EXPECT_EQ(E_UNEXPECTED, BoxOf(Bounded(xy, 1, 1, 1, 1, VORTestPointFeature::Create(VORMathPoint(), false)), min, max));
  EXPECT_TRUE(log.Saw("NULL handler"));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  // A grid not bound to its view has no owner to give the view plane.
  log.Clear();
  // The WOS is complete, so the missing owner is the only obstacle. The box is asked of the grid
  // itself because a lookup through the view's owner would bind it.
  VORIMelBansenProperties_var unbound(owner->CreateAndStoreBansen(Bounded(xy, 1, 1, 1, 1, nullptr)));
  ASSERT_TRUE(unbound);
  EXPECT_EQ(E_UNEXPECTED, unbound->Get2DBox(min, max));
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(GridDefaultBox, OwnerForwardsTheProperties) {
  ASSERT_EQ(S_OK, gridOwner->SetHLabelPosition(2));
  int position = -1;
  EXPECT_EQ(S_OK, gridOwner->GetHLabelPosition(position));
  EXPECT_EQ(2, position);
  VORIMelBansenProperties_var fromView(view);
  ASSERT_TRUE(fromView);
  ASSERT_EQ(S_OK, fromView->SetLabelFontName(VORUnicodeString("Serif")));
  VORUnicodeString font;
  // Written through the view and read directly from the grid, which shows that the view only
  // forwards and the grid holds the value.
  EXPECT_EQ(S_OK, VORIMelBansenProperties_var(owner->GetBansen())->GetLabelFontName(font));
  EXPECT_EQ(VORUnicodeString("Serif"), font);
}
}  // namespace
