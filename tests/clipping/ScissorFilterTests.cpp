// Scissor filters made from a view's clip profile, and the filters themselves.
#include <memory>

#include "ClippingTestSupport.h"
#include "VORPlxClippingToolbox.h"
#include "VORVisCircularScissorFilter.h"
#include "VORVisPolygonalScissorFilter.h"

namespace {
// The caller's reference on a new filter, released at the end of the scope.
struct FilterReleaser {
  // unique_ptr calls this only for a pointer that is not null, so no check is needed here.
  void operator()(VORVisFilter* iFilter) const { iFilter->Release(); }
};
using FilterHolder = std::unique_ptr<VORVisFilter, FilterReleaser>;

// The plane stands at z = 10, so a filter that lost the origin would show it. Its axes are x and
// y, so profile coordinates read directly as model x and y.
const VORMathPlane kViewPlane(VORMathPoint(0, 0, 10), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
}  // namespace

class ScissorFilterTest : public ClippingViewTest {
 protected:
  // Takes over the reference the toolbox hands out. A null answer gives an empty holder, which is
  // why the tests can write EXPECT_FALSE(Create(...)) where no scissor is expected.
  FilterHolder Create(bool iRectangleAsPolygon) {
    return FilterHolder(VORPlxClippingToolbox::CreateClippingVisFilter(view, kViewPlane, iRectangleAsPolygon));
  }
};

TEST_F(ScissorFilterTest, ACircleProfileGivesACircularScissorInTheViewPlane) {
  ASSERT_EQ(S_OK, clipping->SetClipCircle(VORMathPoint2D(1, 2), 3));
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Circle));
  FilterHolder filter = Create(false);
  auto* circle = dynamic_cast<VORVisCircularScissorFilter*>(filter.get());
  ASSERT_NE(nullptr, circle);
  float u = 0, v = 0;
  circle->GetCenter(u, v);
  // 1, 2 and 3 are exact in single precision, so the values can be compared for equality after the
  // way from double to float.
  EXPECT_EQ(1.0f, u);
  EXPECT_EQ(2.0f, v);
  EXPECT_EQ(3.0f, circle->GetRadius());
  EXPECT_EQ(VORMathPointf(0, 0, 10), circle->GetOrigin());
  EXPECT_EQ(VORMathDirectionf(1, 0, 0), circle->GetFirstAxis());
  EXPECT_EQ(VORMathDirectionf(0, 1, 0), circle->GetSecondAxis());
  EXPECT_EQ(0, circle->GetBoundariesVisible());
  // The same two words are read byte by byte in the GraphicAttributeSet test below: line type 4,
  // thickness 4, colour index 255.
  EXPECT_EQ(VORGraphicAttributeSet(0xFD040400u, 0x000000FFu), circle->GetGraphicAttributeSet());
  // What projects inside the circle is kept, whatever its depth.
  EXPECT_EQ(1, circle->Keeps(VORMathPointf(1, 4.9f, -50)));
  // The centre's v = 2 and the radius 3 put the edge at v = 5: 4.9 is inside and 5.1 outside. The
  // kept point lies 60 below the view plane, the refused one in it.
  EXPECT_EQ(0, circle->Keeps(VORMathPointf(1, 5.1f, 10)));
}

TEST_F(ScissorFilterTest, APolygonProfileGivesItsPointsInListOrder) {
  const VORListValVORMathPoint2D points{{0, 0}, {10, 0}, {10, 5}, {0, 5}};
  ASSERT_EQ(S_OK, clipping->SetClipPolygon(points));
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Polygon));
  FilterHolder filter = Create(true);
  auto* polygon = dynamic_cast<VORVisPolygonalScissorFilter*>(filter.get());
  ASSERT_NE(nullptr, polygon);
  // The points are flattened to u, v pairs, so four points give eight values.
  EXPECT_EQ(std::vector<float>({0, 0, 10, 0, 10, 5, 0, 5}), polygon->GetPoints());
  EXPECT_EQ(0, polygon->GetBoundariesVisible());
  EXPECT_EQ(1, polygon->Keeps(VORMathPointf(9, 4, 0)));
  EXPECT_EQ(0, polygon->Keeps(VORMathPointf(11, 4, 0)));
}

TEST_F(ScissorFilterTest, TheRectangleIsAScissorOnlyWhenAskedFor) {
  // The arguments run left, right, bottom, top: u from -1 to 2 and v from -3 to 4, as the corners
  // below show.
  ASSERT_EQ(S_OK, clipping->SetClipRectangle(-1, 2, -3, 4));
  ASSERT_EQ(S_OK, clipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
  // An unwanted rectangle is an ordinary answer, not a failure, so nothing may be asserted. The
  // log is read before the second call, so it speaks for this one.
  EXPECT_FALSE(Create(false));
  EXPECT_TRUE(log.Assertions().empty());
  FilterHolder filter = Create(true);
  auto* polygon = dynamic_cast<VORVisPolygonalScissorFilter*>(filter.get());
  ASSERT_NE(nullptr, polygon);
  // Left-bottom, left-top, right-top, right-bottom.
  EXPECT_EQ(std::vector<float>({-1, -3, -1, 4, 2, 4, 2, -3}), polygon->GetPoints());
}

TEST_F(ScissorFilterTest, NoProfileOrNoClippingGivesNoScissor) {
  EXPECT_FALSE(Create(true));
  VORBaseUnknown_var position = VORTestPosition3D::Create(VORMathPlane());
  // Create always passes the view, so the toolbox is called directly for an object without
  // clipping.
  EXPECT_EQ(nullptr, VORPlxClippingToolbox::CreateClippingVisFilter(position, kViewPlane, true));
  EXPECT_TRUE(log.Assertions().empty());
}

// Each case spoils one input and leaves the others good. The message tells where it was stopped: a
// wrong count, a NaN or a bad plane fails a condition, while a negative radius or a value too
// large for float (1e39, past about 3.4e38) ends in a null pointer.
TEST_F(ScissorFilterTest, ACorruptProfileOrPlaneGivesNoScissor) {
  const struct {
    const char* name;
    std::vector<double> circle;
    VORMathPlane plane;
    const char* message;
  } cases[] = {
      {"circle of 2", {1, 2}, kViewPlane, "BOOL IS FALSE"},
      {"circle with NaN", {1, NAN, 3}, kViewPlane, "BOOL IS FALSE"},
      {"circle of negative radius", {1, 2, -3}, kViewPlane, "ON POINTER"},
      {"circle beyond float", {1e39, 2, 3}, kViewPlane, "ON POINTER"},
      {"view plane with NaN", {1, 2, 3},
       VORMathPlane(VORMathPoint(NAN, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)), "BOOL IS FALSE"},
      {"view plane of parallel directions", {1, 2, 3},
       VORMathPlane(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), VORMathVector(2, 0, 0)), "BOOL IS FALSE"},
  };
  // The profile is written as raw attributes, past the setters. Mode 1 goes with the circle data,
  // mode 2 below with the polygon data.
  StoreInteger("ClipMode", 1);
  for (const auto& c : cases) {
    // Emptied for each case, or a message left by an earlier one would satisfy the check.
    log.Clear();
    StoreDoubles("ClipCircleData", c.circle);
    EXPECT_EQ(nullptr, VORPlxClippingToolbox::CreateClippingVisFilter(view, c.plane, false)) << c.name;
    EXPECT_TRUE(log.Saw(c.message)) << c.name;
  }
  StoreInteger("ClipMode", 2);
  // Five values are two points and a half: the last u has no v.
  StoreDoubles("ClipPolygonData", {0, 0, 1, 0, 0});
  EXPECT_FALSE(Create(false));
}

TEST(ScissorFilters, RefuseDataThatMakeNoRegion) {
  const VORGraphicAttributeSet gas;
  const VORMathPointf o(0, 0, 0);
  const VORMathDirectionf u(1, 0, 0), v(0, 1, 0);
  EXPECT_EQ(nullptr, VORVisCircularScissorFilter::Create(0, 0, 0, o, u, v, gas));
  EXPECT_EQ(nullptr, VORVisCircularScissorFilter::Create(0, NAN, 1, o, u, v, gas));
  EXPECT_EQ(nullptr, VORVisCircularScissorFilter::Create(0, 0, 1, o, u, u, gas)) << "parallel axes";
  EXPECT_EQ(nullptr, VORVisCircularScissorFilter::Create(0, 0, 1, VORMathPointf(INFINITY, 0, 0), u, v, gas));
  // Two points enclose no area. In the array below, the v of the second of three points is NaN.
  const float two[4] = {0, 0, 1, 1};
  const float bad[6] = {0, 0, 1, NAN, 0, 1};
  EXPECT_EQ(nullptr, VORVisPolygonalScissorFilter::Create(2, two, o, u, v, gas));
  EXPECT_EQ(nullptr, VORVisPolygonalScissorFilter::Create(3, nullptr, o, u, v, gas));
  EXPECT_EQ(nullptr, VORVisPolygonalScissorFilter::Create(3, bad, o, u, v, gas));
  EXPECT_EQ(nullptr, VORVisPolygonalScissorFilter::Create(3, bad, o, VORMathDirectionf(0, 0, 0), v, gas));
}

TEST(ScissorFilters, CopyTheirDataAndKeepWhatProjectsInside) {
  float points[8] = {0, 0, 4, 0, 4, 4, 0, 4};
  // A plane x = 5 with axes y and z.
  FilterHolder filter(VORVisPolygonalScissorFilter::Create(4, points, VORMathPointf(5, 0, 0), VORMathDirectionf(0, 1, 0),
                                                           VORMathDirectionf(0, 0, 1), VORGraphicAttributeSet()));
  ASSERT_TRUE(filter);
  // This is the u of point 1. The filter must still answer 4, so the caller may change or drop its
  // array after Create.
  points[2] = 100;
  auto* polygon = static_cast<VORVisPolygonalScissorFilter*>(filter.get());
  float u = 0, v = 0;
  ASSERT_EQ(S_OK, polygon->GetPoint(1, u, v));
  EXPECT_EQ(4.0f, u);
  // Points count from 0, so 4 is the first index past the end.
  EXPECT_EQ(E_INVALIDARG, polygon->GetPoint(4, u, v));
  // In this plane u is y and v is z, and x is dropped: (-30, 1, 3) becomes (1, 3), inside the 4 by
  // 4 square, and (5, 5, 1) becomes (5, 1), outside.
  EXPECT_EQ(1, filter->Keeps(VORMathPointf(-30, 1, 3)));
  EXPECT_EQ(0, filter->Keeps(VORMathPointf(5, 5, 1)));
  EXPECT_EQ(1, filter->GetBoundariesVisible()) << "shown until told otherwise";
}

TEST(GraphicAttributeSet, ReadsItsBytesInMemoryOrder) {
  const VORGraphicAttributeSet gas(0xFD040400u, 0x000000FFu);
  // Each word is read from its lowest byte: 0xFD040400 gives 00 04 04 FD, and 0x000000FF gives FF
  // and three zeros.
  const uint8_t expected[8] = {0x00, 0x04, 0x04, 0xFD, 0xFF, 0x00, 0x00, 0x00};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(expected[i], gas.GetByte(i)) << i;
  // An index past the eight bytes answers 0.
  EXPECT_EQ(0, gas.GetByte(8));
  EXPECT_EQ(4, gas.GetLineType());
  EXPECT_EQ(4, gas.GetThickness());
  EXPECT_EQ(255, gas.GetColorIndex());
}
