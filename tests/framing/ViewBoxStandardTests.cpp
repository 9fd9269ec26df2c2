// A view box filled from the drawing's drafting standard: both sets of names, the fallback, the values that
// are refused, values that would overflow, and drawings or objects that give no standard.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "FramingTestSupport.h"
#include "VORHostDrawingStandards.h"
#include "VORHostFramingDocument.h"
#include "VORHostLayoutView.h"
#include "VORLogCapture.h"
#include "VORMelViewBoxToolbox.h"
#include "VORSpecContainer.h"

namespace {
// Index 0, 1 or 2 picks a dimension in the order of the standard's last three values, so a loop
// can walk all of them.
VORMelViewBoxDefs::NuvViewBoxDim Dim(int iDim) { return static_cast<VORMelViewBoxDefs::NuvViewBoxDim>(iDim); }

// Each test starts with its own document and a box filled with marker values. A test writes
// parameters into the document's standard, passes the container or another object to
// SetViewBoxFromStandard, and reads the box back through its getters. After a refusal,
// ExpectUntouched looks for the markers again.
class ViewBoxStandard : public testing::Test {
 protected:
  void SetUp() override {
    VORIMelViewBox* raw = nullptr;
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs on a box that
    // was never attached.
    ASSERT_EQ(S_OK, VORMelViewBoxToolbox::CreateOvoViewBoxParam(&raw));
    box.Attach(raw);
    // A box that every refusal must leave as it is.
    box->SetViewBoxAxisPos(VORMathPoint(9, 9, 9));
    // The markers differ from the fallback (origin 0, dimensions 1, view 1) and from what the
    // refused cases feed in, so a partial write to a compared field shows up.
    box->SetViewBoxDim(Dim(0), 9);
    box->SetViewBoxRefViews(NuvViewType3, NuvViewType4);
  }
  // Compares the origin, the first dimension and the primary view with the markers. The second
  // view is read only because one getter fills both. The dimension and the view start at values
  // other than the markers, so a getter that writes nothing fails as well.
  void ExpectUntouched(const char* iWhat) {
    VORMathPoint origin;
    box->GetViewBoxAxisPos(origin);
    double dim = 0;
    box->GetViewBoxDim(Dim(0), dim);
    NuvViewType primary = NuvViewType1, top = NuvViewType1;
    box->GetViewBoxRefViews(primary, top);
    EXPECT_EQ(VORMathPoint(9, 9, 9), origin) << iWhat;
    EXPECT_EQ(9.0, dim) << iWhat;
    EXPECT_EQ(NuvViewType3, primary) << iWhat;
  }
  VORHostFramingDocument document{"Standard"};
  VORIMelViewBox_var box;
};
}  // namespace

TEST_F(ViewBoxStandard, TheFirstSetOfNamesFillsTheWholeBox) {
  // After the prefix come the primary view, H, V, the axis position, the origin and the three
  // dimensions. The standard counts views from 0 and the box from 1, so 3 must come back as
  // NuvViewType4; position 1 must come back as the corner mode.
  document.SetViewBoxStandard("ViewsSet.ViewsBox.", 3, 2, 5, 1, 1, 2, 3, 10, 20, 30);
  VORLogCapture log;
  ASSERT_EQ(S_OK, box->SetViewBoxFromStandard(document.Container()));
  EXPECT_TRUE(log.Assertions().empty());
  VORMathPoint origin;
  box->GetViewBoxAxisPos(origin);
  EXPECT_EQ(VORMathPoint(1, 2, 3), origin);
  double dims[3];
  for (int i = 0; i < 3; ++i) box->GetViewBoxDim(Dim(i), dims[i]);
  EXPECT_EQ(10.0, dims[0]);
  EXPECT_EQ(30.0, dims[2]);
  NuvViewType primary = NuvViewType1, top = NuvViewType1;
  box->GetViewBoxRefViews(primary, top);
  EXPECT_EQ(NuvViewType4, primary);
  VORMelViewBoxDefs::NuvViewBoxAxisMode mode;
  box->GetViewBoxMode(mode);
  EXPECT_EQ(VORMelViewBoxDefs::NuvViewBoxAxisCorner, mode);
  // H = 2, V = 5: plane 11, first direction +Y, second -Z.
  VORMath3x3Matrix axis;
  // Plane 11 is 4 * 2 + 3: of the codes off the Y axis, 0, 1, 4 and 5, the value V = 5 stands at
  // index 3.
  box->GetViewBoxAxis(axis);
  EXPECT_EQ(VORMathVector(0, 1, 0), axis.GetColumn(1));
  EXPECT_EQ(VORMathVector(0, 0, -1), axis.GetColumn(2));
}

// H gives the first direction and V the second, with codes 0 to 5 for +X, -X, +Y, -Y, +Z, -Z. The
// pair 4/1 therefore means +Z first and -X second. Between them the five pairs use each of the six
// codes.
TEST_F(ViewBoxStandard, DirectionCodesGiveTheirPrimaryViewPlane) {
  struct Case {
    int h, v;
    VORMathVector first, second;
  } cases[] = {{2, 5, {0, 1, 0}, {0, 0, -1}}, {4, 1, {0, 0, 1}, {-1, 0, 0}}, {0, 2, {1, 0, 0}, {0, 1, 0}},
               {5, 3, {0, 0, -1}, {0, -1, 0}}, {1, 4, {-1, 0, 0}, {0, 0, 1}}};
  for (const Case& c : cases) {
    document.SetViewBoxStandard("ViewsSet.ViewsBox.", 0, c.h, c.v, 0, 0, 0, 0, 1, 1, 1);
    ASSERT_EQ(S_OK, box->SetViewBoxFromStandard(document.Container())) << c.h << "/" << c.v;
    VORMath3x3Matrix axis;
    box->GetViewBoxAxis(axis);
    EXPECT_EQ(c.first, axis.GetColumn(1)) << c.h << "/" << c.v;
    EXPECT_EQ(c.second, axis.GetColumn(2)) << c.h << "/" << c.v;
  }
}

TEST_F(ViewBoxStandard, AStandardMissingAValueOfTheFirstSetIsReadAgainUnderTheSecond) {
  document.SetViewBoxStandard("ViewsSet.ViewsBox.", 1, 0, 2, 0, 7, 7, 7, 7, 7, 7);
  // One missing value discards the whole first set. The 7s make a mixture visible: replacing X
  // alone would give the origin (1, 7, 7) and view 2 instead of (1, 2, 3) and view 5.
  document.Standard()->RemoveParameter("ViewsSet.ViewsBox.X");
  document.SetViewBoxStandard("ViewsBox.", 4, 0, 2, 0, 1, 2, 3, 4, 5, 6);
  ASSERT_EQ(S_OK, box->SetViewBoxFromStandard(document.Container()));
  VORMathPoint origin;
  box->GetViewBoxAxisPos(origin);
  EXPECT_EQ(VORMathPoint(1, 2, 3), origin);
  NuvViewType primary = NuvViewType1, top = NuvViewType1;
  box->GetViewBoxRefViews(primary, top);
  EXPECT_EQ(NuvViewType5, primary);
  double dim = 0;
  box->GetViewBoxDim(Dim(2), dim);
  EXPECT_EQ(6.0, dim);
}

// A standard without the parameters is reported in the log but is not a failure: the box gets
// origin 0, dimensions 1, view 1 and the identity axis. The locals start at other values, so the
// checks prove that the getters wrote them.
TEST_F(ViewBoxStandard, WithNeitherSetTheBoxFallsBackAndTheCallSucceeds) {
  VORLogCapture log;
  ASSERT_EQ(S_OK, box->SetViewBoxFromStandard(document.Container()));
  EXPECT_TRUE(log.Saw(AssertionMessage("Unable to retrieve the required values from the standard.")));
  VORMathPoint origin(1, 1, 1);
  box->GetViewBoxAxisPos(origin);
  EXPECT_EQ(VORMathPoint(0, 0, 0), origin);
  for (int i = 0; i < 3; ++i) {
    double dim = 0;
    box->GetViewBoxDim(Dim(i), dim);
    EXPECT_EQ(1.0, dim);
  }
  NuvViewType primary = NuvViewType3, top = NuvViewType3;
  box->GetViewBoxRefViews(primary, top);
  EXPECT_EQ(NuvViewType1, primary);
  VORMath3x3Matrix axis(2, 0, 0, 0, 2, 0, 0, 0, 2);
  box->GetViewBoxAxis(axis);
  EXPECT_TRUE(axis.IsIdentity());
  // The first pass's values stay where the second one fails before reading them.
  document.SetViewBoxStandard("ViewsSet.ViewsBox.", 1, 0, 2, 0, 0, 0, 0, 4, 5, 6);
  // The removed parameter is the last of the three dimensions, so 4 and 5 have already been read
  // when the first pass stops. The second pass finds nothing under its prefix, and dimension 1
  // stays 5 instead of the fallback's 1.
  document.Standard()->RemoveParameter("ViewsSet.ViewsBox.TopBottom");
  ASSERT_EQ(S_OK, box->SetViewBoxFromStandard(document.Container()));
  double dim = 0;
  box->GetViewBoxDim(Dim(1), dim);
  EXPECT_EQ(5.0, dim);
}

// Each row spoils one value and keeps the others in range: views run from 0 to 5, positions are 0
// or 1, direction codes run from 0 to 5. The INT_MAX and INT_MIN rows catch a range check made
// after arithmetic that has already overflowed.
TEST_F(ViewBoxStandard, IncoherentOrOverflowingValuesAreRefusedAndLeaveTheBox) {
  struct Case {
    const char* what;
    int primaryView, h, v, position;
    const char* message;
  } cases[] = {
      {"primary view 6", 6, 0, 2, 0, "Incoherent View type."},
      {"primary view -1", -1, 0, 2, 0, "Incoherent View type."},
      {"primary view INT_MAX", INT_MAX, 0, 2, 0, "Incoherent View type."},
      {"primary view INT_MIN", INT_MIN, 0, 2, 0, "Incoherent View type."},
      {"position 2", 0, 0, 2, 2, "Incoherent position type."},
      {"position -1", 0, 0, 2, -1, "Incoherent position type."},
      {"H 6", 0, 6, 0, 0, "Internal computation error."},
      {"H -1", 0, -1, 0, 0, "Internal computation error."},
      {"H INT_MAX", 0, INT_MAX, 0, 0, "Internal computation error."},
      // 4 * H wraps to 0 in 32 bits: only a wide computation sees it out of range.
      {"H 2^30", 0, 0x40000000, 0, 0, "Internal computation error."},
      {"V INT_MIN", 0, 0, INT_MIN, 0, "Internal computation error."},
  };
  for (const Case& c : cases) {
    document.SetViewBoxStandard("ViewsSet.ViewsBox.", c.primaryView, c.h, c.v, c.position, 1, 1, 1, 1, 1, 1);
    VORLogCapture log;
    EXPECT_EQ(E_FAIL, box->SetViewBoxFromStandard(document.Container())) << c.what;
    EXPECT_TRUE(log.Saw(AssertionMessage(c.message))) << c.what;
    // The box is not refilled between rows, so a value that leaked in from one refusal would also
    // fail the rows after it.
    ExpectUntouched(c.what);
  }
}

// Here the code is E_UNEXPECTED, not the E_FAIL of incoherent codes. The last two rows hold finite
// inputs whose sum is not: 1.5e308 plus half of 1.5e308 is 2.25e308, above the largest double of
// about 1.8e308. Checking the inputs alone would let them through.
TEST_F(ViewBoxStandard, ValuesThatGiveNoPlanesOfNumbersAreRefusedAndLeaveTheBox) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    double x, dimension;  // the three dimensions
    int position;
  } cases[] = {{"origin NaN", nan, 1, 0},
               {"origin infinite", -inf, 1, 0},
               {"infinite dimension", 0, inf, 0},
               {"overflowing corner", 1.5e308, 1.5e308, 1},
               {"overflowing centre", -1.5e308, 1.5e308, 0}};
  for (const Case& c : cases) {
    document.SetViewBoxStandard("ViewsSet.ViewsBox.", 0, 0, 2, c.position, c.x, c.x, c.x, c.dimension, c.dimension,
                                c.dimension);
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, box->SetViewBoxFromStandard(document.Container())) << c.what;
    EXPECT_TRUE(log.Saw("BOOL IS FALSE")) << c.what;
    ExpectUntouched(c.what);
  }
  // The fallback's dimensions, read before a missing value, are held to the same.
  document.SetViewBoxStandard("ViewsSet.ViewsBox.", 0, 0, 2, 0, 0, 0, 0, inf, 1, 1);
  // The infinite first dimension is read before the missing second one, so it survives into the
  // fallback. Both messages are expected: the one for the missing value, then the one for the
  // refusal.
  document.Standard()->RemoveParameter("ViewsSet.ViewsBox.RightLeft");
  {
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, box->SetViewBoxFromStandard(document.Container()));
    EXPECT_TRUE(log.Saw(AssertionMessage("Unable to retrieve the required values from the standard.")));
    EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
    ExpectUntouched("fallback with an infinite dimension");
  }
  // Large values whose planes stay numbers are taken.
  document.SetViewBoxStandard("ViewsSet.ViewsBox.", 0, 0, 2, 1, 1e300, 0, 0, 1e300, 1, 1);
  EXPECT_EQ(S_OK, box->SetViewBoxFromStandard(document.Container()));
}

TEST_F(ViewBoxStandard, DimensionsOfTheStandardThatAreNoLengthsAreRepaired) {
  // One bad dimension resets all three: the valid 2 becomes 0 along with -1 and NaN. The call
  // still succeeds, whereas an infinite dimension is refused.
  document.SetViewBoxStandard("ViewsSet.ViewsBox.", 0, 0, 2, 0, 0, 0, 0, -1, std::numeric_limits<double>::quiet_NaN(), 2);
  VORLogCapture log;
  EXPECT_EQ(S_OK, box->SetViewBoxFromStandard(document.Container()));
  EXPECT_TRUE(log.Saw(AssertionMessage("Illegal box dimensions.")));
  for (int i = 0; i < 3; ++i) {
    double dim = 1;
    box->GetViewBoxDim(Dim(i), dim);
    EXPECT_EQ(0.0, dim);
  }
}

TEST_F(ViewBoxStandard, AFeatureOfTheDrawingGivesItsContainersStandard) {
  document.SetViewBoxStandard("ViewsBox.", 2, 0, 2, 0, 0, 0, 0, 1, 1, 1);
  // The view is a feature inside the document, not a container, so the call has to go from it to
  // its container to find the standard. Only the second prefix is filled, which sends this path
  // through the second pass too; the value 2 comes back as NuvViewType3.
  VORHostLayoutView view(document, "Front");
  ASSERT_TRUE(view.IsValid());
  ASSERT_EQ(S_OK, box->SetViewBoxFromStandard(view.View()));
  NuvViewType primary = NuvViewType1, top = NuvViewType1;
  box->GetViewBoxRefViews(primary, top);
  EXPECT_EQ(NuvViewType3, primary);
}

// The rows stop at successive steps: no object, an object with no way to a container, and a
// container without a standard manager. The last part has the manager but no default standard. The
// first two give E_UNEXPECTED, the others E_FAIL.
TEST_F(ViewBoxStandard, ObjectsThatLeadToNoStandardAreRefused) {
  VORIContainer_var plain = VORSpecContainerFactory::Create("Plain");
  VORBaseUnknown_var loose = FramingViewStandIn::Create("NotAFeature");
  struct Case {
    const char* what;
    VORBaseUnknown* object;
    HRESULT expected;
    const char* message;
  } cases[] = {
      {"null", nullptr, E_UNEXPECTED, "ON POINTER :  [File:"},
      {"neither container nor feature", loose, E_UNEXPECTED, "ON POINTER : NULL handler"},
      {"container without standards", plain, E_FAIL, "Unable to retrieve itf VORIDftStandardManager."},
  };
  for (const Case& c : cases) {
    VORLogCapture log;
    EXPECT_EQ(c.expected, box->SetViewBoxFromStandard(c.object)) << c.what;
    const std::string message = c.message;
    // Messages that begin with ON POINTER are searched for as they stand; the others are first put
    // into the form that AssertionMessage builds.
    EXPECT_TRUE(log.Saw(message.rfind("ON POINTER", 0) == 0 ? message : AssertionMessage(message))) << c.what;
    ExpectUntouched(c.what);
  }
  VORHostDrawingStandards::Of(document.Container())->SetDefaultStandard(nullptr);
  VORLogCapture log;
  EXPECT_EQ(E_FAIL, box->SetViewBoxFromStandard(document.Container()));
  EXPECT_TRUE(log.Saw(AssertionMessage("Unable to retrieve the default standard.")));
  ExpectUntouched("no default standard");
  plain->Close();
}
