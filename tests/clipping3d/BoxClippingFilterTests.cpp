/*
 * Follows a stored box on its way to the clipping filter on the view's bag rep. SetBox stores the
 * points and the type, RefreshBoxFilter turns them into planes, and Planes reads these back. The
 * first flag of the refresh brings in the cutting plane and the bounds of a section; the second
 * asks for the present filter to be updated in place instead of replaced. The tests rely on the
 * order of the planes: bottom and top first, then the pairs along p1 and p2. Data that make no box
 * must leave the bag rep as it was.
 */
#include <cmath>
#include <limits>

#include "Clipping3DViewFixture.h"
#include "VORHost3DClippingView.h"
#include "VORIPlxSectionSubViewBounds.h"
#include "VORIPlxViewInSection.h"
#include "VOROsmSUHandler.h"
#include "VORSpecCatalog.h"
#include "VORMel3DClippingAdapter.h"
#include "VORMel3DClippingPrivateToolbox.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORVisClippingFilter.h"

// The section of a sub-view: bound planes at x = 2 (facing +x) and x = 8 (facing -x).
class VORTestSectionBounds : public VORIPlxSectionSubViewBounds {
  VOR_DECLARE_CLASS(VORTestSectionBounds)
 public:
  HRESULT GetSubViewBoundPlanes(const VORBaseUnknown_var&, const VORMathTransformation&,
                                std::vector<VORMathPlane>& oPlanes) override {
    // The normals face each other, so what is kept lies between x = 2 and x = 8. The arguments
    // play no part.
    oPlanes = {VORMathPlane(VORMathPoint(2, 0, 0), VORMathVector(1, 0, 0)),
               VORMathPlane(VORMathPoint(8, 0, 0), VORMathVector(-1, 0, 0))};
    return S_OK;
  }
};
VOR_IMPLEMENT_CLASS(VORTestSectionBounds, Implementation, VORIPlxSectionSubViewBounds)

// A view that lies in that section.
class VORTestSubView : public VORIPlxViewInSection {
  VOR_DECLARE_CLASS(VORTestSubView)
 public:
  HRESULT GetSection(VORBaseUnknown_var& oSection) override {
    oSection.Attach(new VORTestSectionBounds);
    return S_OK;
  }
};
// The type name must match the startup that the section test defines, or a view made from it would
// not answer for its section.
VOR_IMPLEMENT_CLASS(VORTestSubView, CodeExtension, VORIPlxViewInSection, "SubView3DPlx")
VOR_REGISTER_BOA(0006, VORIPlxViewInSection, VORTestSubView)

namespace {

// One plane as the filter gives it back, in single precision; the normal points to the side that
// is kept.
struct Plane {
  VORMathPointf point, normal;
};

class BoxClippingFilterTest : public Clipping3DViewTest {
 protected:
  VORHost3DClippingView* Host() { return VORHost3DClippingView::Of(view); }
  HRESULT SetBox(const VORMathPoint& iP0, const VORMathPoint& iP1, const VORMathPoint& iP2, const VORMathPoint& iP3,
                 VORIMel3DBoxClipping::VORMel3DBoxClippingType iType) {
    return Host()->SetBoxObject(iP0, iP1, iP2, iP3, iType);
  }
  // The planes of the view's box filter.
  std::vector<Plane> Planes() {
    std::vector<Plane> planes;
    // A null filter fails the cast as well, so an empty list means either no filter or one without
    // planes. Check the size before indexing where that can happen.
    auto* filter = dynamic_cast<VORVisClippingFilter*>(Host()->GetBoxFilter());
    if (!filter) return planes;
    for (int i = 0; i < filter->GetPlaneCount(); ++i) {
      Plane plane;
      int first = 0, second = 0;
      filter->GetPlane(i, plane.point, plane.normal, first, second);
      // These checks run for every caller: both flags of each plane must be 1 and the mask 124.
      EXPECT_EQ(1, first);
      EXPECT_EQ(1, second);
      planes.push_back(plane);
    }
    EXPECT_EQ(124, filter->GetMask());
    return planes;
  }
  // Compared within 1e-6 on each axis, which leaves room for rounding in single precision.
  static bool Same(const VORMathPointf& iA, const VORMathPointf& iB) {
    return std::fabs(iA.x - iB.x) < 1e-6f && std::fabs(iA.y - iB.y) < 1e-6f && std::fabs(iA.z - iB.z) < 1e-6f;
  }
  // Stores a corrupt box straight into the description.
  void StoreBox(const std::vector<double>& iValues, int iType) {
    // A good box goes in first so that the description exists; only its values are then replaced,
    // past the checks of SetBoxObject.
    ASSERT_EQ(S_OK, SetBox({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, VORIMel3DBoxClipping::ClosedBox));
    VORBaseUnknown_var box;
    VORMelAttrAccessToolbox::GetSpecObject(Feature(), "BoxDescriptionList", box, 1);
    // The good box left twelve values, three for each point. Without this the new ones would join
    // them and the count would be wrong.
    VORMelAttrAccessToolbox::RemoveAll(box, "BoxDescription");
    for (double value : iValues) VORMelAttrAccessToolbox::SetDouble(box, "BoxDescription", value, 0);
    VORMelAttrAccessToolbox::SetInteger(box, "ClippingType", iType);
  }
};

TEST_F(BoxClippingFilterTest, TheUnitBoxGivesSixInwardFaces) {
  ASSERT_EQ(S_OK, SetBox({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, VORIMel3DBoxClipping::ClosedBox));
  ASSERT_TRUE(Host()->RefreshBoxFilter(false, false));
  std::vector<Plane> planes = Planes();
  // Each pair is the low face and then the high one, along p3, p1 and p2. The normals point into
  // the box, so the top at z = 1 faces -z.
  const Plane expected[6] = {{{0, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 0, -1}}, {{0, 0, 0}, {1, 0, 0}},
                             {{1, 0, 0}, {-1, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, -1, 0}}};
  ASSERT_EQ(6u, planes.size());
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(Same(expected[i].point, planes[static_cast<std::size_t>(i)].point)) << i;
    EXPECT_TRUE(Same(expected[i].normal, planes[static_cast<std::size_t>(i)].normal)) << i;
  }
  EXPECT_TRUE(Host()->GetBoxFilter()->Keeps(VORMathPointf(0.5f, 0.5f, 0.5f)));
  // y = 1.5 is past the face at y = 1 alone; the other five planes would keep the point.
  EXPECT_FALSE(Host()->GetBoxFilter()->Keeps(VORMathPointf(0.5f, 1.5f, 0.5f)));
}

struct CountCase {
  VORIMel3DBoxClipping::VORMel3DBoxClippingType type;
  bool cut;
  int count;
};

class PlaneCountTest : public BoxClippingFilterTest, public testing::WithParamInterface<CountCase> {};

TEST_P(PlaneCountTest, TheTypeSetsHowManyFacesClip) {
  // The box straddles the view plane, so the cutting plane lies between its bottom and top.
  ASSERT_EQ(S_OK, SetBox({0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, 0, 1}, GetParam().type));
  ASSERT_TRUE(Host()->RefreshBoxFilter(GetParam().cut, false));
  // The count speaks for the type and the cutting plane together: see OnePlane below, which grows
  // from 1 to 2.
  EXPECT_EQ(static_cast<std::size_t>(GetParam().count), Planes().size());
}

// The cutting plane takes the place of a face where both bottom and top clip, so ClosedBox stays
// at 6 and TwoPlanes at 2. OnePlane has no second face to give up, so the plane is added.
INSTANTIATE_TEST_SUITE_P(Types, PlaneCountTest,
                         testing::Values(CountCase{VORIMel3DBoxClipping::ClosedBox, false, 6},
                                         CountCase{VORIMel3DBoxClipping::ClosedBox, true, 6},
                                         CountCase{VORIMel3DBoxClipping::TwoPlanes, false, 2},
                                         CountCase{VORIMel3DBoxClipping::TwoPlanes, true, 2},
                                         CountCase{VORIMel3DBoxClipping::OnePlane, false, 1},
                                         CountCase{VORIMel3DBoxClipping::OnePlane, true, 2}));

TEST_F(BoxClippingFilterTest, TheCuttingPlaneTakesThePlaceOfTheFaceLowerAlongItsNormal) {
  ASSERT_EQ(S_OK, SetBox({0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, 0, 1}, VORIMel3DBoxClipping::ClosedBox));
  // Measured along the normal -z, the top at z = 1 stands at -1 and the bottom at z = -1 stands at
  // 1. The top is the lower of the two, so it is the one replaced by z = 0.
  ASSERT_TRUE(Host()->RefreshBoxFilter(true, false));
  std::vector<Plane> planes = Planes();
  ASSERT_EQ(6u, planes.size());
  // The view plane z = 0 faces -z: the top face goes, the bottom one stays.
  EXPECT_TRUE(Same({0, 0, 0}, planes[1].point));
  EXPECT_TRUE(Same({0, 0, -1}, planes[1].normal));
  EXPECT_TRUE(Same({0, 0, -1}, planes[0].point));

  // A box wholly above the view plane keeps its faces.
  ASSERT_EQ(S_OK, SetBox({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0, 0, 2}, VORIMel3DBoxClipping::ClosedBox));
  // The plane z = 0 facing -z would keep nothing of a box from z = 1 to z = 2, so it is left out
  // although the cut is asked for.
  ASSERT_TRUE(Host()->RefreshBoxFilter(true, false));
  planes = Planes();
  EXPECT_TRUE(Same({0, 0, 2}, planes[1].point));
  EXPECT_TRUE(Same({0, 0, 1}, planes[0].point));
}

TEST_F(BoxClippingFilterTest, TheBoundsOfASectionTrimTheLateralFaces) {
  std::string message;
  // Static, so the startup is defined once in the process even when the test is repeated.
  static bool defined = false;
  if (!defined) {
    ASSERT_EQ(S_OK, VORSpecCatalog::DefineStartup(kTest3DCatalog, "SubView3DPlx", "ViewPlx", {}, &message));
    defined = true;
  }
  // The fixture's view is replaced by one of the new type, so Host() and the helpers work on the
  // sub-view from here on.
  ASSERT_EQ(S_OK, VOROsmSUHandler("SubView3DPlx", "", kTest3DCatalog).Instanciate(view, document->Container(), ""));
  ASSERT_EQ(S_OK, SetBox({0, 0, -1}, {10, 0, -1}, {0, 10, -1}, {0, 0, 1}, VORIMel3DBoxClipping::ClosedBox));
  ASSERT_TRUE(Host()->RefreshBoxFilter(false, false));
  // Without the cut the section is not consulted: the low face along x still passes through the
  // corner at x = 0.
  EXPECT_TRUE(Same({0, 0, -1}, Planes()[2].point));
  ASSERT_TRUE(Host()->RefreshBoxFilter(true, false));
  std::vector<Plane> planes = Planes();
  ASSERT_EQ(6u, planes.size());
  // The box runs from x = 0 to x = 10 and the section from 2 to 8, so both faces along x move
  // inwards to the bounds.
  EXPECT_TRUE(Same({2, 0, 0}, planes[2].point));
  EXPECT_TRUE(Same({1, 0, 0}, planes[2].normal));
  EXPECT_TRUE(Same({8, 0, 0}, planes[3].point));
  EXPECT_TRUE(Same({-1, 0, 0}, planes[3].normal));
}

TEST_F(BoxClippingFilterTest, TheFilterIsUpdatedInPlaceOrReplaced) {
  VORDftFMB3DBagRep* bag = Host()->GetBagRep();
  // No box: nothing on the bag rep.
  EXPECT_FALSE(Host()->RefreshBoxFilter(false, false));
  EXPECT_EQ(0, bag->GetFilterCount());

  ASSERT_EQ(S_OK, SetBox({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, VORIMel3DBoxClipping::ClosedBox));
  // An update in place is asked for, but there is no filter yet, so one is made.
  VORVisFilter* first = Host()->RefreshBoxFilter(false, true);
  ASSERT_TRUE(first);
  EXPECT_EQ(1, bag->GetFilterCount());
  ASSERT_EQ(S_OK, SetBox({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2}, VORIMel3DBoxClipping::TwoPlanes));
  // The same object goes from six planes to two, so holders of the pointer see the new box.
  EXPECT_EQ(first, Host()->RefreshBoxFilter(false, true));
  EXPECT_EQ(1, bag->GetFilterCount());
  EXPECT_EQ(2u, Planes().size());

  VORVisFilter* second = Host()->RefreshBoxFilter(false, false);
  ASSERT_TRUE(second);
  // The first filter may be gone by now, so its pointer is only compared, never followed. The
  // addresses are sure to differ only if the new filter is made while the old one still lives.
  EXPECT_NE(first, second);
  EXPECT_EQ(1, bag->GetFilterCount());
  EXPECT_EQ(second, bag->GetFilter(0));
}

TEST_F(BoxClippingFilterTest, TheViewClippingFilterIsEmptiedForTheCuttingPlane) {
  ASSERT_EQ(S_OK, SetBox({0, 0, -1}, {1, 0, -1}, {0, 1, -1}, {0, 0, 1}, VORIMel3DBoxClipping::ClosedBox));
  // The view's own filter starts with one plane, z = 0 facing up, so that its emptying can be
  // seen.
  float points[3] = {0, 0, 0}, normals[3] = {0, 0, 1};
  int flags[1] = {1};
  VORVisClippingFilter* viewFilter = VORVisClippingFilter::Create(1, points, normals, flags, flags, 124);
  // Called directly rather than through the host, because the view's filter has to be handed in.
  VORVisFilter* filter = VORMel3DClippingPrivateToolbox::Create3DBoxClipping(
      Host()->GetBagRep(), VORIMel3DBoxClipping_var(view), nullptr, viewFilter, VORMathTransformation(), view, true,
      false);
  EXPECT_EQ(0, viewFilter->GetPlaneCount());
  ASSERT_TRUE(filter);
  // The filter is both on the bag rep and referenced by the caller. It is taken off first, while
  // the pointer is sure to be valid, and then released.
  Host()->GetBagRep()->RemoveFilter(filter);
  filter->Release();
  viewFilter->Release();
}

struct CorruptBox {
  std::vector<double> values;
  int type;
  // Whether a filter is expected; true only for the first case, a good box that shows the others
  // fail for their values and not for the way they are stored.
  bool filtered;
};

class CorruptBoxTest : public BoxClippingFilterTest, public testing::WithParamInterface<CorruptBox> {};

TEST_P(CorruptBoxTest, AStoredBoxThatIsNoBoxLeavesTheBagRepAsItIs) {
  StoreBox(GetParam().values, GetParam().type);
  VORVisFilter* filter = Host()->RefreshBoxFilter(false, false);
  EXPECT_EQ(GetParam().filtered, filter != nullptr);
  // No refresh came before, so a refused box leaves the count at 0.
  EXPECT_EQ(GetParam().filtered ? 1 : 0, Host()->GetBagRep()->GetFilterCount());
  // Whatever is on the bag rep holds no plane that is not finite.
  for (const Plane& plane : Planes())
    for (float value : {plane.point.x, plane.point.y, plane.point.z, plane.normal.x, plane.normal.y, plane.normal.z})
      EXPECT_TRUE(std::isfinite(value));
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// After the good box come eleven and thirteen values instead of twelve, an edge of no length (p1
// equals p0), a NaN and an infinity. In the last case each value is finite, but p1 - p0 is -2e308,
// which overflows a double.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CorruptBoxTest,
    testing::Values(CorruptBox{{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}, 0, true},
                    CorruptBox{{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, 0, false},
                    CorruptBox{{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0}, 0, false},
                    CorruptBox{{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, 0, false},
                    CorruptBox{{0, 0, 0, kNaN, 0, 0, 0, 1, 0, 0, 0, 1}, 0, false},
                    CorruptBox{{0, 0, 0, 1, 0, 0, 0, kInf, 0, 0, 0, 1}, 1, false},
                    CorruptBox{{1e308, 0, 0, -1e308, 0, 0, 0, 1, 0, 0, 0, 1}, 0, false}));

TEST_F(BoxClippingFilterTest, AFilterThatCannotBeMadeLeavesTheViewClippedAsItWas) {
  ASSERT_EQ(S_OK, SetBox({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, VORIMel3DBoxClipping::ClosedBox));
  VORVisFilter* old = Host()->RefreshBoxFilter(false, false);
  ASSERT_TRUE(old);
  // Finite in double, beyond single precision: the scene graph cannot take these planes.
  StoreBox({1e39, 0, 0, 2e39, 0, 0, 1e39, -1, 0, 1e39, 0, 1}, 0);
  log.Clear();
  // The answer is the old filter, not null, so the caller goes on with what is on the bag rep.
  EXPECT_EQ(old, Host()->RefreshBoxFilter(false, false));
  EXPECT_EQ(1, Host()->GetBagRep()->GetFilterCount());
  EXPECT_EQ(old, Host()->GetBagRep()->GetFilter(0));
  EXPECT_EQ(6u, Planes().size());
  EXPECT_FALSE(log.Assertions().empty());
  // Updated in place, it keeps its planes too.
  EXPECT_EQ(old, Host()->RefreshBoxFilter(false, true));
  // The top is still that of the unit box: the update must convert and check the new planes before
  // it touches the old ones.
  EXPECT_TRUE(Same({0, 0, 1}, Planes()[1].point));
}

TEST_F(BoxClippingFilterTest, AnUnknownTypeClipsNothingAndSaysSo) {
  StoreBox({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}, 7);
  // Unlike a corrupt box, an unknown type still gives a filter, one with no planes. The assertion
  // is the only sign that something is wrong.
  ASSERT_TRUE(Host()->RefreshBoxFilter(false, false));
  EXPECT_TRUE(Planes().empty());
  EXPECT_TRUE(log.Saw("Unknown clipping type"));
}

TEST_F(BoxClippingFilterTest, NullArgumentsAnswerWhatWasHandedIn) {
  VORMathPoint points[6];
  VORMathVector normals[6];
  int flags[6] = {};
  // Set to a value the call would not produce by itself, so that an untouched count can be told
  // from one reset to 0.
  int count = 3;
  EXPECT_EQ(E_UNEXPECTED, VORMel3DClippingPrivateToolbox::Get3DBoxClipping(
                              VORMathTransformation(), view, VORIMel3DBoxClipping::ClosedBox, points, normals,
                              nullptr, flags, count, false));
  EXPECT_EQ(3, count);
  // Without a bag rep the filter handed in comes back, here null.
  EXPECT_EQ(nullptr, VORMel3DClippingPrivateToolbox::Create3DBoxClipping(
                         nullptr, VORIMel3DBoxClipping_var(view), nullptr, nullptr, VORMathTransformation(), view,
                         false, false));
}

TEST(ClippingPlaneFilter, AZeroNormalClipsNothingAndValuesThatAreNotFiniteAreRefused) {
  // The first plane has a zero normal, the second is x = 0 facing +x. The calls below choose by
  // the count how many are used.
  float points[6] = {0, 0, 0, 0, 0, 0}, normals[6] = {0, 0, 0, 1, 0, 0};
  int flags[2] = {1, 1};
  VORVisClippingFilter* filter = VORVisClippingFilter::Create(1, points, normals, flags, flags, 124);
  ASSERT_TRUE(filter);
  EXPECT_TRUE(filter->Keeps(VORMathPointf(-5, 3, 1)));
  ASSERT_EQ(S_OK, filter->SetClippingPlane(2, points, normals, flags, flags, 124));
  // The point at x = -5 lies behind the second plane, which now counts.
  EXPECT_FALSE(filter->Keeps(VORMathPointf(-5, 3, 1)));
  normals[0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(E_INVALIDARG, filter->SetClippingPlane(2, points, normals, flags, flags, 124));
  // The refused call must leave the two planes of the last good one in place.
  EXPECT_EQ(2, filter->GetPlaneCount());
  // The arrays hold two planes, so a count of 7 must be refused before they are read that far.
  EXPECT_EQ(E_INVALIDARG, filter->SetClippingPlane(7, points, normals, flags, flags, 124));
  // Create has no result code to give, so it refuses the same NaN with null.
  EXPECT_EQ(nullptr, VORVisClippingFilter::Create(1, points, normals, flags, flags, 124));
  filter->Release();
}

}  // namespace
