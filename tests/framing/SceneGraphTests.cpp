// The scene-graph services the framing relies on: boxes, spheres, matrices, the walk of a bag through a
// render, filters, and the allocation faults tests use.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "FramingTestSupport.h"
#include "VOR2DRep.h"
#include "VOR3DBoundingBoxRender.h"
#include "VOR3DFilterBagRep.h"
#include "VOR3DViewpoint.h"
#include "VORSceneGraphFaults.h"

namespace {
// Pins down the scene-graph behaviour that a frame box is built from: first the plain values
// (boxes, spheres, matrices), then reps bounded either by their own bounding element or by a
// bounding-box render. RenderBox is the shared path for most of the render tests; it sets up a
// fresh render, draws one rep and returns the limits met. Reps are held by the test as well as by
// their bag, so a bag can be destroyed or emptied while its child is still examined. The last test
// changes fault settings that outlive single objects and clears them at its end.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Answers the limits as lo x, y, z and then hi x, y, z, or an empty vector when the render met
// nothing to bound, so that "no box" cannot be mistaken for a box at the origin.
std::vector<float> RenderBox(VORRep& iRep, int iConstraint = 0, unsigned int iMode = 0, bool iFilters = false) {
  VORSupport support(100, 100, nullptr);
  VOR3DBoundingBoxRender render(support, VORMathTransformation(), iConstraint, false);
  render.SetModeFlags(iMode);
  render.SetFiltersApply(iFilters ? 1 : 0);
  render.DisableMarkerElements();
  render.DisableDynamicElements();
  void* data = nullptr;
  render.DrawRepresentation(iRep, 1, data);
  VORMathPointf lo(0, 0, 0), hi(0, 0, 0);
  if (!render.GetBoundingBox(lo, hi)) return {};
  return {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z};
}
}  // namespace

TEST(BoundingBox2D, GetParameterAnswersXMinXMaxYMinYMax) {
  VOR2DBoundingBox box(1, 2, 3, 4);
  EXPECT_EQ((std::vector<float>{1, 2, 3, 4}), Limits(&box));
  EXPECT_FALSE(box.IsEmpty());
}

TEST(BoundingBox2D, UnionHoldsBothAndAnEmptyBoxAddsNothing) {
  struct Case {
    VOR2DBoundingBox a, b;
    std::vector<float> union_;
  } cases[] = {
      {VOR2DBoundingBox(0, 1, 0, 1), VOR2DBoundingBox(2, 3, -1, 0.5f), {0, 3, -1, 1}},
      {VOR2DBoundingBox(), VOR2DBoundingBox(2, 3, 4, 5), {2, 3, 4, 5}},
      {VOR2DBoundingBox(2, 3, 4, 5), VOR2DBoundingBox(), {2, 3, 4, 5}},
      {VOR2DBoundingBox(0, 4, 0, 4), VOR2DBoundingBox(1, 2, 1, 2), {0, 4, 0, 4}},
  };
  // The union is made in place in a, which is why the cases are not taken as const. In the first
  // one x 0 to 1 and 2 to 3 give 0 to 3, and y 0 to 1 and -1 to 0.5 give -1 to 1.
  for (Case& c : cases) {
    c.a += c.b;
    EXPECT_EQ(c.union_, Limits(&c.a));
  }
}

// A NaN limit compares false with everything, so a check for min > max alone would let it through;
// it needs cases of its own beside the swapped limits.
TEST(BoundingBox2D, LimitsInTheWrongOrderOrNotNumbersGiveTheEmptyBox) {
  for (VOR2DBoundingBox box : {VOR2DBoundingBox(2, 1, 0, 1), VOR2DBoundingBox(0, 1, 1, 0), VOR2DBoundingBox(kNaN, 1, 0, 1),
                               VOR2DBoundingBox(0, 1, 0, kNaN)})
    EXPECT_TRUE(box.IsEmpty());
}

TEST(BoundingSphere, UnionEnclosesBothSpheres) {
  VOR3DBoundingSphere a(VORMathPointf(0, 0, 0), 1);
  a += VOR3DBoundingSphere(VORMathPointf(4, 0, 0), 1);
  // Along x the two spheres reach from -1 to 5, hence radius 3 around 2.
  EXPECT_FLOAT_EQ(3.0f, a.GetRadius());
  EXPECT_FLOAT_EQ(2.0f, a.GetCenter().x);
  VOR3DBoundingSphere inner(VORMathPointf(0.5f, 0, 0), 0.25f);
  // This sphere already lies inside, so the union must not grow.
  a += inner;
  EXPECT_FLOAT_EQ(3.0f, a.GetRadius());
  VOR3DBoundingSphere empty;
  EXPECT_TRUE(empty.IsEmpty());
  empty += inner;
  EXPECT_EQ(inner, empty);
}

TEST(Matrix4x4, ElementsComeAndGoRowByRowAndLocalTimesParentAppliesLocalFirst) {
  double elements[16];
  for (int i = 0; i < 16; ++i) elements[i] = i + 1;
  VOR4x4Matrix m(elements);
  double back[16];
  m.GetMatrix(back);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(i + 1, back[i]);
  // Element (0, 1) is the second value given and (1, 0) the fifth; a row outside the matrix reads
  // as 0.
  EXPECT_EQ(2.0, m.GetElement(0, 1));
  EXPECT_EQ(5.0, m.GetElement(1, 0));
  EXPECT_EQ(0.0, m.GetElement(4, 0));

  // Scale by 2, then move by (1, 0, 0).
  VOR4x4Matrix scale(VORMathVector(2, 0, 0), VORMathVector(0, 2, 0), VORMathVector(0, 0, 2), VORMathVector(0, 0, 0));
  VOR4x4Matrix move(VORMathVector(1, 0, 0), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1), VORMathVector(1, 0, 0));
  // The left factor acts first: x = 1 is scaled to 2 and moved to 3. In the other order it is
  // moved to 2 and scaled to 4.
  EXPECT_EQ(VORMathPoint(3, 0, 0), (scale * move).Transform(VORMathPoint(1, 0, 0)));
  EXPECT_EQ(VORMathPoint(4, 0, 0), (move * scale).Transform(VORMathPoint(1, 0, 0)));
  VORMathTransformation t = VORMathTransformation::Rotation(VORMathPoint(0, 0, 0), VORMathVector(0, 0, 1), VORPIBY2);
  VORMathPoint turned = VOR4x4Matrix::FromTransformation(t).Transform(VORMathPoint(1, 0, 0));
  // A tolerance is needed here, as the cosine of a quarter turn is not exactly 0 in floating
  // point.
  EXPECT_NEAR(0.0, turned.x, 1e-12);
  EXPECT_NEAR(1.0, turned.y, 1e-12);
}

TEST(SceneGraph, ABagBoundsItsChildrenThroughItsMatrixAndFollowsTheirMoves) {
  VORRepPtr<VOR3DBagRep> bag(VOR3DBagRep::CreateRep());
  VORRepPtr<VOR3DPointsRep> part(VOR3DPointsRep::CreateRep({{-1, 0, 0}, {1, 0, 0}}));
  bag->AddChild(part.get());
  EXPECT_FLOAT_EQ(1.0f, bag->GetBoundingElement().GetRadius());
  part->Translate({10, 0, 0});
  EXPECT_FLOAT_EQ(10.0f, bag->GetBoundingElement().GetCenter().x);
  bag->SetMatrix(VOR4x4Matrix(VORMathVector(1, 0, 0), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1), VORMathVector(0, 5, 0)));
  EXPECT_FLOAT_EQ(5.0f, bag->GetBoundingElement().GetCenter().y);
  // The part's x range -1 to 1 is moved by its own 10, then the bag's matrix lifts it by 5 in y.
  EXPECT_EQ((std::vector<float>{9, 5, 0, 11, 5, 0}), RenderBox(*bag));
  // The child knows its bag, weakly: the bag's death leaves it without parent.
  EXPECT_EQ(1, part->GetParentCount());
  EXPECT_GE(bag->GetInvalidationCount(), 1);
  bag.reset();
  EXPECT_EQ(0, part->GetParentCount());
}

TEST(SceneGraph, ARenderLeavesOutMarkersDynamicAndHiddenRepsAnd2DRepsWithoutTheMode) {
  VORRepPtr<VOR3DBagRep> bag(VOR3DBagRep::CreateRep());
  VORRepPtr<VOR3DPointsRep> regular(VOR3DPointsRep::CreateRep({{0, 0, 0}, {1, 1, 0}}));
  bag->AddChild(regular.get());
  // Markers and dynamic reps are left shown so that their kind alone excludes them, while the
  // hidden rep is of the regular kind. If one were drawn, its point would stretch the box to 50.
  struct Case {
    const char* what;
    VORRep::ElementKind kind;
    bool shown;
  } cases[] = {{"marker", VORRep::Marker, true}, {"dynamic", VORRep::Dynamic, true}, {"hidden", VORRep::Regular, false}};
  for (const Case& c : cases) {
    VORRepPtr<VOR3DPointsRep> extra(VOR3DPointsRep::CreateRep({{50, 50, 50}}));
    extra->SetElementKind(c.kind);
    extra->SetShow(c.shown);
    bag->AddChild(extra.get());
    EXPECT_EQ((std::vector<float>{0, 0, 0, 1, 1, 0}), RenderBox(*bag)) << c.what;
    // The next case must start from the regular part alone.
    bag->RemoveChild(extra.get());
  }
  VORRepPtr<VOR2DRep> flat(VOR2DRep::CreateRep());
  flat->AddPolygon({-5, -5, 5, -5, 5, 5});
  bag->AddChild(flat.get());
  // A 2D rep counts only when the mode flag and constraint 1 come together; each is tried here
  // without the other before both are given.
  EXPECT_EQ((std::vector<float>{0, 0, 0, 1, 1, 0}), RenderBox(*bag, 1, 0)) << "2D reps without the mode";
  EXPECT_EQ((std::vector<float>{0, 0, 0, 1, 1, 0}), RenderBox(*bag, 0, VORRender::kDraw2DReps)) << "2D under constraint 0";
  EXPECT_EQ((std::vector<float>{-5, -5, 0, 5, 5, 0}), RenderBox(*bag, 1, VORRender::kDraw2DReps));
}

TEST(SceneGraph, FiltersOfAFilterBagApplyOnlyWhenTheRenderAppliesThem) {
  VORRepPtr<VOR3DFilterBagRep> bag(VOR3DFilterBagRep::CreateRep());
  VORRepPtr<VOR3DPointsRep> part(VOR3DPointsRep::CreateRep({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}));
  bag->AddChild(part.get());
  VORRepPtr<FramingHalfSpaceFilter> filter(new FramingHalfSpaceFilter(3));
  // S_FALSE is a success code, so duplicates, null and absent filters are told apart from real
  // changes by the exact value, not by a success test.
  EXPECT_EQ(S_OK, bag->AddFilter(filter.get()));
  EXPECT_EQ(S_FALSE, bag->AddFilter(filter.get()));
  EXPECT_EQ(S_FALSE, bag->AddFilter(nullptr));
  EXPECT_EQ((std::vector<float>{0, 0, 0, 4, 0, 0}), RenderBox(*bag, 0, 0, false));
  // The bound of 3 keeps the points at 0 and 2 and drops the one at 4.
  EXPECT_EQ((std::vector<float>{0, 0, 0, 2, 0, 0}), RenderBox(*bag, 0, 0, true));
  EXPECT_EQ(S_OK, bag->RemoveFilter(filter.get()));
  EXPECT_EQ(S_FALSE, bag->RemoveFilter(filter.get()));
  EXPECT_EQ((std::vector<float>{0, 0, 0, 4, 0, 0}), RenderBox(*bag, 0, 0, true));
}

TEST(SceneGraph, AViewpointHoldsItsRepsAndAListDrawsThem) {
  VORRepPtr<VOR3DViewpoint> viewpoint(VOR3DViewpoint::Create());
  VORRepPtr<VOR3DPointsRep> part(VOR3DPointsRep::CreateRep({{1, 2, 3}}));
  EXPECT_EQ(S_OK, viewpoint->AddRep(part.get()));
  EXPECT_EQ(S_FALSE, viewpoint->AddRep(part.get()));
  VORViewpointList list;
  list.Append(viewpoint.get());
  VORSupport support(100, 100, nullptr);
  VOR3DBoundingBoxRender render(support, VORMathTransformation::Translation({1, 1, 1}), 0, false);
  render.Draw(list, 0, 1.0f);
  VORMathPointf lo, hi;
  ASSERT_EQ(1, render.GetBoundingBox(lo, hi));
  // The render's own transformation shifts the point (1, 2, 3) by 1 along each axis.
  EXPECT_EQ(VORMathPointf(2, 3, 4), lo);
  EXPECT_EQ(S_OK, viewpoint->RemoveRep(part.get()));
  EXPECT_EQ(0, viewpoint->GetRepCount());
}

TEST(SceneGraph, AllocationFaultsHitTheKindAskedAfterTheSkippedOnes) {
  // The last two numbers are how many allocations fail and how many pass first. The sphere is of
  // another kind and uses up neither, so the second box fails and the third succeeds.
  VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation::BoundingBox, 1, 1);
  // The nothrow form is needed for the fault to show as a null pointer.
  VOR2DBoundingBox* first = new (std::nothrow) VOR2DBoundingBox(0, 1, 0, 1);
  VOR3DBoundingSphere* sphere = new (std::nothrow) VOR3DBoundingSphere();
  VOR2DBoundingBox* second = new (std::nothrow) VOR2DBoundingBox(0, 1, 0, 1);
  VOR2DBoundingBox* third = new (std::nothrow) VOR2DBoundingBox(0, 1, 0, 1);
  EXPECT_NE(nullptr, first);
  EXPECT_NE(nullptr, sphere);
  EXPECT_EQ(nullptr, second);
  EXPECT_NE(nullptr, third);
  delete first, delete sphere, delete third;
  VORSceneGraphFaults::FailAllocations(VORSceneGraphAllocation::BagRep, 1);
  EXPECT_EQ(nullptr, VOR3DBagRep::CreateRep());
  VORRepPtr<VOR3DBagRep> bag(VOR3DBagRep::CreateRep());
  EXPECT_TRUE(bag);
  // Leftover faults would hit allocations of later tests in the same process.
  VORSceneGraphFaults::Clear();
}
