// The view box as a value: its default, the example boxes, the repairs of its constructors and the refusals
// of its queries, each with its message, its code and its outputs left as they were.
#include <gtest/gtest.h>

#include <limits>

#include "FramingTestSupport.h"
#include "VORLogCapture.h"
#include "VORMelViewBox.h"

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
NuvViewType View(int iType) { return static_cast<NuvViewType>(iType); }
// Takes values outside the enum too, such as -1 and 8, which the refusal tests pass on purpose.
VORNuvViewEnum::NuvViewSide Side(int iSide) { return static_cast<VORNuvViewEnum::NuvViewSide>(iSide); }

// The shared example: dimensions 10, 20, 30 at the origin, primary view 1 with view 4 on top, and
// the identity axis. Only the axis mode varies, so differences between tests come from the mode.
VORMelViewBox ExampleBox(VORMelViewBoxDefs::NuvViewBoxAxisMode iMode) {
  NuvViewType top = NuvViewType4;
  return VORMelViewBox(VORMathPoint(0, 0, 0), 10, 20, 30, NuvViewType1, VORMath3x3Matrix(), iMode, &top);
}
// A marker plane for outputs. No face of the example box starts at (7, 7, 7), so a query that
// writes before it fails is noticed.
const VORMathPlane kUntouched(VORMathPoint(7, 7, 7), VORMathVector(0, 0, 1), VORMathVector(1, 0, 0));
}  // namespace

// The default dimensions show only indirectly: in centre mode a face lies half a dimension from
// the origin, so six planes through the origin mean that all three dimensions are 0.
TEST(ViewBox, TheDefaultBoxHasEveryPlaneThroughTheOrigin) {
  VORMelViewBox box;
  NuvViewType primary = NuvViewType6;
  EXPECT_EQ(S_OK, box.GetPrimaryViewType(primary));
  EXPECT_EQ(NuvViewType1, primary);
  EXPECT_EQ(0, box.GetUnfoldingScheme());
  EXPECT_TRUE(box.GetAxisMatrix().IsIdentity());
  EXPECT_EQ(VORMelViewBoxDefs::NuvViewBoxAxisCenter, box.GetAxisMode());
  for (int u = 1; u <= 6; ++u) {
    VORMathPlane plane;
    ASSERT_EQ(S_OK, box.GetPlaneFromProjectionType(View(u), plane));
    EXPECT_EQ(VORMathPoint(0, 0, 0), plane.GetOrigin()) << u;
  }
  EXPECT_TRUE(box.IsAKindOf("VORMelViewBox"));
  EXPECT_STREQ("Mel3DInfrastructure", VORMelViewBox::MetaObject()->Framework());
}

TEST(ViewBox, TheExampleBoxInCentreModeHasViewOneInFrontAndItsNeighboursAround) {
  VORMelViewBox box = ExampleBox(VORMelViewBoxDefs::NuvViewBoxAxisCenter);
  VORMathPlane plane;
  ASSERT_EQ(S_OK, box.GetPlaneFromProjectionType(NuvViewType1, plane));
  // The front face lies half of the first dimension from the centre: 10 / 2 = 5 along +Z.
  EXPECT_TRUE(PlaneIs(plane, VORMathPoint(0, 0, 5), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)));
  NuvViewType type = NuvViewType1;
  // The primary view is view 1 here, so this query must give the same plane as asking for view 1
  // by type.
  EXPECT_EQ(S_OK, box.GetPrimaryViewProp(type, plane));
  EXPECT_TRUE(PlaneIs(plane, VORMathPoint(0, 0, 5), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)));
}

TEST(ViewBox, TheNeighboursOfEachViewAreThoseOfTheUnfoldedDrawing) {
  // Primary 1, top 4: top, bottom, left, right of each view (0 for none).
  const int neighbours[7][4] = {{}, {4, 5, 2, 3}, {0, 0, 6, 1}, {0, 0, 1, 6}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 3, 2}};
  // Rows are indexed by view type and columns by side value, which is why row 0 is empty. Views 2,
  // 1, 3 and 6 form a row that closes on itself: view 6 has 3 on its left and 2 on its right.
  // Views 4 and 5 touch only the primary view.
  VORMelViewBox box = ExampleBox(VORMelViewBoxDefs::NuvViewBoxAxisCenter);
  for (int u = 1; u <= 6; ++u)
    for (int side = 0; side < 4; ++side) {
      // The isometric type is not a neighbour on any of these four sides, so finding it again
      // after S_FALSE proves that the output was not written.
      NuvViewType related = NuvViewTypeIsometric;
      HRESULT rc = box.GetRelatedViewType(View(u), Side(side), related);
      if (neighbours[u][side]) {
        EXPECT_EQ(S_OK, rc) << u << " side " << side;
        EXPECT_EQ(View(neighbours[u][side]), related) << u << " side " << side;
      } else {
        EXPECT_EQ(S_FALSE, rc) << u << " side " << side;
        EXPECT_EQ(NuvViewTypeIsometric, related) << "output left as it was";
      }
    }
}

// The box spans 0 to 20 in X, 0 to 30 in Y and -10 to 0 in Z. Its primary plane therefore starts
// at the origin, while the isometric view passes through the centre (10, 15, -5).
TEST(ViewBox, InCornerModeTheCentreMovesAndThePrimaryPlaneStartsAtTheOrigin) {
  VORMelViewBox box = ExampleBox(VORMelViewBoxDefs::NuvViewBoxAxisCorner);
  VORMathPlane plane;
  ASSERT_EQ(S_OK, box.GetPlaneFromProjectionType(NuvViewType1, plane));
  EXPECT_EQ(VORMathPoint(0, 0, 0), plane.GetOrigin());
  NuvViewType type = NuvViewType1;
  ASSERT_EQ(S_OK, box.GetRelatedViewProp(NuvViewType1, VORNuvViewEnum::NuvViewSideIsometric2, type, plane));
  EXPECT_EQ(NuvViewTypeIsometric, type);
  EXPECT_EQ(VORMathPoint(10, 15, -5), plane.GetOrigin());
}

// Two independent repairs. A bad view pair resets the primary view to 1 and the scheme to 0 but
// keeps the dimensions. A bad dimension sets the dimensions to 0, including the first one, which
// is valid in both rows, and keeps the view. Without a top view a valid primary is kept, with
// scheme 0 and no message.
TEST(ViewBox, ConstructorsRepairWhatIsInconsistent) {
  struct Case {
    const char* what;
    int primary;
    int top;  // 0: no top view
    double dims[3];
    const char* message;
    int primaryAfter;
    double dimAfter;
  } cases[] = {
      {"top equal to primary", 2, 2, {1, 2, 3}, "Illegal primary/top view type.", 1, 1},
      {"top on the primary's axis", 1, 6, {1, 2, 3}, "Illegal primary/top view type.", 1, 1},
      {"top out of range", 1, 7, {1, 2, 3}, "Illegal primary/top view type.", 1, 1},
      {"primary out of range", 0, 0, {1, 2, 3}, "Illegal primary/top view type.", 1, 1},
      {"isometric primary", 8, 4, {1, 2, 3}, "Illegal primary/top view type.", 1, 1},
      {"negative dimension", 1, 4, {1, -2, 3}, "Illegal box dimensions.", 1, 0},
      {"dimension not a number", 1, 4, {1, 2, kNaN}, "Illegal box dimensions.", 1, 0},
      {"no top view", 3, 0, {1, 2, 3}, nullptr, 3, 1},
  };
  for (const Case& c : cases) {
    VORLogCapture log;
    NuvViewType top = View(c.top);
    // A null top view means that none was asked for. That differs from passing an illegal type,
    // which triggers the repair.
    VORMelViewBox box(VORMathPoint(1, 1, 1), c.dims[0], c.dims[1], c.dims[2], View(c.primary), VORMath3x3Matrix(),
                      VORMelViewBoxDefs::NuvViewBoxAxisCenter, c.top ? &top : nullptr);
    NuvViewType primary = NuvViewType1;
    box.GetPrimaryViewType(primary);
    EXPECT_EQ(View(c.primaryAfter), primary) << c.what;
    EXPECT_EQ(0, box.GetUnfoldingScheme()) << c.what;
    EXPECT_EQ(c.dimAfter, box.GetDimension(VORMelViewBoxDefs::NuvViewBoxDimFrontRear)) << c.what;
    if (c.message) {
      // One inconsistency must give exactly one assertion. The fatal check also guards the access
      // to element 0 below.
      ASSERT_EQ(1u, log.Assertions().size()) << c.what;
      EXPECT_NE(std::string::npos, log.Assertions()[0].find(AssertionMessage(c.message))) << log.Assertions()[0];
    } else {
      EXPECT_TRUE(log.Assertions().empty()) << c.what;
    }
  }
}

// The matrices are a scaling, a shear, one with NaN, and a swap of X and Y. The shear has
// determinant 1, so the determinant alone would not catch it. The swap keeps lengths but has
// determinant -1: a mirror image is refused as well.
TEST(ViewBox, AMatrixThatIsNoIsometryOrAPlaneOutOfRangeLeavesTheIdentity) {
  const VORMath3x3Matrix bad[] = {VORMath3x3Matrix(2, 0, 0, 0, 1, 0, 0, 0, 1), VORMath3x3Matrix(1, 1, 0, 0, 1, 0, 0, 0, 1),
                                  VORMath3x3Matrix(kNaN, 0, 0, 0, 1, 0, 0, 0, 1),
                                  VORMath3x3Matrix(0, 1, 0, 1, 0, 0, 0, 0, 1)};
  for (const VORMath3x3Matrix& m : bad) {
    VORLogCapture log;
    VORMelViewBox box(VORMathPoint(0, 0, 0), 1, 1, 1, NuvViewType1, m, VORMelViewBoxDefs::NuvViewBoxAxisCenter, nullptr);
    EXPECT_TRUE(box.GetAxisMatrix().IsIdentity());
    EXPECT_TRUE(log.Saw(AssertionMessage("Matrix not isometry")));
  }
  // Plane values run from 0 to 23, so 24 is the first one past the end.
  for (int value : {24, -1, 1000}) {
    VORLogCapture log;
    VORMelViewBox box(VORMathPoint(0, 0, 0), 1, 1, 1, NuvViewType1, static_cast<VORMelViewBox::VORPlxPrimaryViewPlane>(value),
                      VORMelViewBoxDefs::NuvViewBoxAxisCenter, nullptr);
    EXPECT_TRUE(box.GetAxisMatrix().IsIdentity()) << value;
    EXPECT_TRUE(log.Saw(AssertionMessage("Unable to map the pvmatrix to a real matrix."))) << value;
  }
}

TEST(ViewBox, QueriesRefuseBadViewTypesAndSidesAndLeaveTheirOutputs) {
  VORMelViewBox box = ExampleBox(VORMelViewBoxDefs::NuvViewBoxAxisCenter);
  struct Case {
    const char* what;
    int type;
    int side;  // -100: the plane query
    HRESULT expected;
    const char* message;
  } cases[] = {
      {"plane of the isometric type", 8, -100, E_FAIL, "Illegal view type"},
      {"plane of type 0", 0, -100, E_FAIL, "Illegal view type"},
      {"plane of type 7", 7, -100, E_FAIL, "Illegal view type"},
      {"plane of a negative type", -3, -100, E_FAIL, "Illegal view type"},
      {"related of type 8", 8, 0, E_FAIL, "Illegal view type."},
      {"related of type 9", 9, 1, E_FAIL, "Illegal view type."},
      {"related on side 8", 1, 8, E_FAIL, "Internal error."},
      {"related on a negative side", 1, -1, E_FAIL, "Internal error."},
  };
  for (const Case& c : cases) {
    VORLogCapture log;
    VORMathPlane plane = kUntouched;
    NuvViewType type = NuvViewType5;
    // The side value -100 is no input to the box; it only tells the loop to run the plane query
    // instead of the neighbour query. The two queries also differ in their message for a bad type,
    // by the final full stop.
    HRESULT rc = c.side == -100 ? box.GetPlaneFromProjectionType(View(c.type), plane)
                                : box.GetRelatedViewType(View(c.type), Side(c.side), type);
    EXPECT_EQ(c.expected, rc) << c.what;
    EXPECT_TRUE(log.Saw(AssertionMessage(c.message))) << c.what;
    // Both outputs are checked in every row; the one that belongs to the query not run trivially
    // keeps its marker.
    EXPECT_TRUE(PlaneIs(plane, kUntouched.GetOrigin(), kUntouched.GetFirstDirection(), kUntouched.GetSecondDirection()))
        << c.what;
    EXPECT_EQ(NuvViewType5, type) << c.what;
  }
  // The related-view query tells why it failed, and also leaves both outputs.
  for (int side : {-1, 8}) {
    VORLogCapture log;
    VORMathPlane plane = kUntouched;
    NuvViewType type = NuvViewType5;
    // The side is refused in the lookup of the neighbour, before there is a view whose plane could
    // be computed, so neither output may change.
    EXPECT_EQ(E_FAIL, box.GetRelatedViewProp(NuvViewType1, Side(side), type, plane));
    EXPECT_TRUE(log.Saw(AssertionMessage("Unable to retrieve the related view type.")));
    EXPECT_EQ(NuvViewType5, type);
    EXPECT_EQ(kUntouched.GetOrigin(), plane.GetOrigin());
  }
  VORMathPlane plane = kUntouched;
  NuvViewType type = NuvViewType5;
  // View 4 has no neighbour on its top side. The combined query passes on S_FALSE, so a caller
  // that tests only for failure must not read the outputs here.
  EXPECT_EQ(S_FALSE, box.GetRelatedViewProp(NuvViewType4, VORNuvViewEnum::NuvViewSideTop, type, plane));
  EXPECT_EQ(NuvViewType5, type);
}

// Every field gets a value other than its default, so one that a copy forgets shows up. Primary 4
// with top 2 gives scheme 1, and plane 11 is not the identity.
TEST(ViewBox, CopiesCarryEveryField) {
  NuvViewType top = NuvViewType2;
  VORMelViewBox box(VORMathPoint(1, 2, 3), 4, 5, 6, NuvViewType4, static_cast<VORMelViewBox::VORPlxPrimaryViewPlane>(11),
                    VORMelViewBoxDefs::NuvViewBoxAxisCorner, &top);
  VORMelViewBox copy(box);
  VORMelViewBox assigned;
  assigned = box;
  VORMelViewBox& same = assigned;
  // Self-assignment, made through a reference, must leave the box as it was; the comparisons below
  // would show a field lost on the way.
  assigned = same;
  for (const VORMelViewBox* b : {&copy, &assigned}) {
    EXPECT_EQ(box.GetOrigin(), b->GetOrigin());
    EXPECT_EQ(6.0, b->GetDimension(VORMelViewBoxDefs::NuvViewBoxDimTopBottom));
    EXPECT_EQ(box.GetUnfoldingScheme(), b->GetUnfoldingScheme());
    EXPECT_EQ(box.GetAxisMatrix(), b->GetAxisMatrix());
    EXPECT_EQ(VORMelViewBoxDefs::NuvViewBoxAxisCorner, b->GetAxisMode());
    // The six planes depend on the origin, dimensions, axis, mode and view pair together, so
    // comparing them also covers the primary view, which is not compared by itself.
    for (int u = 1; u <= 6; ++u) {
      VORMathPlane p1, p2;
      box.GetPlaneFromProjectionType(View(u), p1);
      b->GetPlaneFromProjectionType(View(u), p2);
      EXPECT_TRUE(PlaneIs(p2, p1.GetOrigin(), p1.GetFirstDirection(), p1.GetSecondDirection()));
    }
  }
}
