// Placing a profile: transformations from points and lines, descriptors of a sketch's lines, and sketches made or
// moved on a plane.
#include <cmath>
#include <string>

#include "PLMIOmbVirtualObjectDescriptor.h"
#include "SketchTestSupport.h"
#include "VORISketch.h"
#include "VORIMelPosition3D.h"
#include "VORPlxClippingToolbox.h"
#include "VORSpecSnapshot.h"

namespace {
class ProfilePlacementTest : public SketchTest {};

// Exposes the protected service.
class VORTestClippingToolbox : public VORPlxClippingToolbox {
 public:
  using VORPlxClippingToolbox::GetRepInstance;
};

// Adding a vector to this point turns it into a point, so directions can be checked with
// ExpectPoint3D too.
VORMathPoint Origin() { return VORMathPoint(0, 0, 0); }
}  // namespace

TEST_F(ProfilePlacementTest, TransformationFromTwoPoints) {
  const VORMathPlane sketchPlane;
  const VORMathPoint a(1, 0, 0), b(1, 2, 0);
  VORMathTransformation t;
  VORMathPlane plane;
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetMathTransfoFromPoints(&sketchPlane, &a, &b, nullptr, false, t, plane));
  ExpectPoint3D(a, t * Origin());
  // The first axis runs from A to B, here +Y. The second is the normal of the sketch plane, +Z,
  // and the third completes the frame: Y x Z = X. The resulting plane thus stands upright on the
  // sketch plane along AB instead of lying in it.
  ExpectPoint3D(VORMathPoint(0, 1, 0), Origin() + t * VORMathVector(1, 0, 0));
  ExpectPoint3D(VORMathPoint(0, 0, 1), Origin() + t * VORMathVector(0, 1, 0));
  ExpectPoint3D(VORMathPoint(1, 0, 0), Origin() + t * VORMathVector(0, 0, 1));
  ExpectPoint3D(a, plane.GetOrigin());
  // The flag turns the first direction round, from B towards A, so +Y becomes -Y.
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetMathTransfoFromPoints(&sketchPlane, &a, &b, nullptr, true, t, plane));
  ExpectPoint3D(VORMathPoint(0, -1, 0), Origin() + plane.GetFirstDirection());

  // Turned onto a reference plane: the first axis follows the reference's first direction, A stays.
  const VORMathPlane reference;
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetMathTransfoFromPoints(&sketchPlane, &a, &b, &reference, false, t, plane));
  ExpectPoint3D(a, t * Origin());

  VORMathTransformation untouched = VORMathTransformation::Translation(VORMathVector(7, 7, 7));
  // The preset translation shows whether a refused call writes to its output: the zero point must
  // still map to (7, 7, 7).
  t = untouched;
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::GetMathTransfoFromPoints(&sketchPlane, &a, &a, nullptr, false, t, plane))
      << "two equal points give no direction";
  ExpectPoint3D(VORMathPoint(7, 7, 7), t * Origin());
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::GetMathTransfoFromPoints(nullptr, &a, &b, nullptr, false, t, plane));
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::GetMathTransfoFromPoints(&sketchPlane, &a, nullptr, nullptr, false, t, plane));
}

TEST_F(ProfilePlacementTest, TransformationFromAProfileLine) {
  VORISpecObject_var sketch = Lines({1, 0, 1, 2, 5, 5, 6, 6});
  VORMathTransformation t;
  VORMathPlane plane;
  // Given the whole sketch, the first line (1, 0)-(1, 2) is used: its start becomes the origin and
  // its direction, +Y, the first axis.
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetMathTransfoFromProfile(sketch, nullptr, nullptr, false, t, plane));
  ExpectPoint3D(VORMathPoint(1, 0, 0), t * Origin());
  ExpectPoint3D(VORMathPoint(0, 1, 0), Origin() + plane.GetFirstDirection());

  // A line of the sketch stands for its sketch; its own direction is used.
  VORListValVORBaseUnknown_var lines;
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetLinesFromSketchProfile(sketch, lines));
  ASSERT_EQ(2, lines.Size());
  // The list is 1-based, so this is the line (5, 5)-(6, 6), and the origin moves to its start.
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetMathTransfoFromProfile(VORISpecObject_var(lines[2]), nullptr, nullptr,
                                                                   false, t, plane));
  ExpectPoint3D(VORMathPoint(5, 5, 0), t * Origin());

  t = VORMathTransformation::Translation(VORMathVector(7, 7, 7));
  VORISpecObject_var circle = Empty();
  VORSkmGeometryFactory::AddCircle(circle, 0, 0, 1);
  // S_OK does not prove that a transformation was computed. With no line to follow, t keeps its
  // old value, so a caller has to preset it.
  EXPECT_EQ(S_OK, VORPlxClippingToolbox::GetMathTransfoFromProfile(circle, nullptr, nullptr, false, t, plane))
      << "a sketch without a line places nothing";
  ExpectPoint3D(VORMathPoint(7, 7, 7), t * Origin());
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::GetMathTransfoFromProfile(Lines({2, 2, 2, 2}), nullptr, nullptr, false,
                                                                    t, plane))
      << "a line of no length";
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::GetMathTransfoFromProfile(VORISpecObject_var(), nullptr, nullptr, false,
                                                                    t, plane));
  VORISpecObject_var point(VORSkmGeometryFactory::AddPoint(circle, 0, 0));
  // A point is neither a sketch nor a line. It answers S_FALSE, which a plain FAILED check lets
  // through, while a null object answers E_FAIL.
  EXPECT_EQ(S_FALSE, VORPlxClippingToolbox::GetMathTransfoFromProfile(point, nullptr, nullptr, false, t, plane));

  VORSpecFaults::FailReads(sketch, "Geometry");
  VORLogCapture log;
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::GetMathTransfoFromProfile(sketch, nullptr, nullptr, false, t, plane))
      << "components that cannot be read";
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}

TEST_F(ProfilePlacementTest, OrientationFromAReference) {
  const VORMathPlane plane(VORMathPoint(1, 1, 0), VORMathVector(0, 1, 0), VORMathVector(-1, 0, 0));
  const VORMathPlane reference;
  VORMathTransformation t;
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetOrientationTransfoFromReference(&plane, nullptr, &reference, t));
  // The plane's U turned onto the reference's first direction, about the plane's origin.
  ExpectPoint3D(VORMathPoint(1, 0, 0), Origin() + t * VORMathVector(0, 1, 0));
  // The turn is about the plane's own origin, which is therefore a fixed point. A turn about the
  // zero point would move (1, 1, 0).
  ExpectPoint3D(VORMathPoint(1, 1, 0), t * VORMathPoint(1, 1, 0));
  // A reference object gives its position plane.
  VORISpecObject_var sketch = Empty();
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetOrientationTransfoFromReference(&plane, VORBaseUnknown_var(sketch),
                                                                            nullptr, t));
  // The empty sketch lies on a plane with the same first direction as the reference above, so
  // passing the object gives the same turn as passing the plane.
  ExpectPoint3D(VORMathPoint(1, 0, 0), Origin() + t * VORMathVector(0, 1, 0));

  // With neither a reference object nor a reference plane the answer is a plain E_FAIL. The
  // missing plane and the unsuitable object below answer E_UNEXPECTED instead.
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::GetOrientationTransfoFromReference(&plane, nullptr, nullptr, t));
  VORLogCapture log;
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::GetOrientationTransfoFromReference(nullptr, nullptr, &reference, t));
  VORBaseUnknown_var line = VORSkmGeometryFactory::AddLine(sketch, 0, 0, 1, 0);
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::GetOrientationTransfoFromReference(&plane, line, nullptr, t));
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(ProfilePlacementTest, DescriptorsOfTheSketchLines) {
  VORISpecObject_var five = Lines({0, 0, 1, 0, 1, 0, 2, 0, 2, 0, 3, 0, 3, 0, 4, 0, 4, 0, 5, 0});
  VORListValVORBaseUnknown_var lines;
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetLinesFromSketchProfile(five, lines));
  // Maps each descriptor's leaf to its 1-based position in the lines of the first sketch, and
  // checks on the way that its component is the shape instance. It only makes sense for
  // descriptors of that sketch, which is why the two-line sketch below is checked by count.
  auto leaves = [&](const VORListValVORBaseUnknown_var& iDescriptors) {
    std::vector<int> positions;
    for (int i = 1; i <= iDescriptors.Size(); ++i) {
      PLMIOmbVirtualObjectDescriptor_var descriptor(iDescriptors[i]);
      VORBaseUnknown_var leaf, rep;
      descriptor->GetLeafObject(leaf);
      descriptor->GetRepComponent(rep);
      EXPECT_TRUE(rep.IsEqual(document.ShapeInstance()));
      positions.push_back(lines.Locate(leaf));
    }
    return positions;
  };
  VORListValVORBaseUnknown_var descriptors;
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetVODLinesFromSketchProfile(five, 1, nullptr, descriptors));
  EXPECT_EQ((std::vector<int>{3, 5}), leaves(descriptors)) << "mode 1: lines 3 and 5 of five";
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetVODLinesFromSketchProfile(five, 0, nullptr, descriptors));
  EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), leaves(descriptors));
  // The given line is even-numbered, which mode 1 would have skipped, so the result shows that the
  // mode plays no part here.
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetVODLinesFromSketchProfile(five, 1, lines[2], descriptors));
  EXPECT_EQ((std::vector<int>{2}), leaves(descriptors)) << "a given line alone, whatever the mode";

  VORISpecObject_var two = Lines({0, 0, 1, 0, 1, 0, 2, 0});
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::GetVODLinesFromSketchProfile(two, 1, nullptr, descriptors));
  EXPECT_EQ(1, descriptors.Size()) << "mode 1 on two lines: line 1 only";
  // The line belongs to the five-line sketch. The answer is S_FALSE, and the descriptor left by
  // the previous call is removed, so the list never holds stale entries.
  EXPECT_EQ(S_FALSE, VORPlxClippingToolbox::GetVODLinesFromSketchProfile(two, 0, lines[1], descriptors))
      << "a line of another sketch";
  EXPECT_EQ(0, descriptors.Size());

  VORBaseUnknown_var instance;
  EXPECT_EQ(S_OK, VORTestClippingToolbox::GetRepInstance(VORBaseUnknown_var(two), instance));
  EXPECT_TRUE(instance.IsEqual(document.ShapeInstance()));
  VORLogCapture log;
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::GetVODLinesFromSketchProfile(VORISpecObject_var(), 0, nullptr,
                                                                               descriptors));
  // This sketch is created directly in the document's container, not inside a shape, so there is
  // no instance to find.
  VORISpecObject_var outside(VORSkmGeometryFactory::CreateSketch(document.Container(), VORMathPlane(), "Loose"));
  VORSkmGeometryFactory::AddLine(outside, 0, 0, 1, 0);
  EXPECT_EQ(E_UNEXPECTED, VORTestClippingToolbox::GetRepInstance(VORBaseUnknown_var(outside), instance))
      << "a sketch in no shape";
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(ProfilePlacementTest, SketchCreatedThenMovedOntoAPlane) {
  const VORMathPlane target(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
  VORISpecObject_var sketch;
  VORBaseUnknown_var descriptor;
  VORIContainer_var container(document.Container());
  // A null sketch together with a container asks for creation. The new sketch is returned through
  // the same argument, with a descriptor whose leaf is that sketch.
  ASSERT_EQ(S_OK, VORPlxClippingToolbox::CreateUpdateSketchFromPlane(&target, container, sketch, descriptor));
  ASSERT_TRUE(sketch);
  ASSERT_TRUE(descriptor);
  VORBaseUnknown_var leaf;
  PLMIOmbVirtualObjectDescriptor_var(descriptor)->GetLeafObject(leaf);
  EXPECT_TRUE(leaf.IsEqual(sketch));
  VORMathPlane* plane = nullptr;
  // The position plane comes back as a raw pointer that the caller has to delete.
  VORIMelPosition3D_var(sketch)->GetPositionPlane(plane);
  ASSERT_TRUE(plane);
  ExpectPoint3D(VORMathPoint(1, 2, 3), plane->GetOrigin());
  delete plane;

  descriptor = nullptr;
  // An existing sketch needs no container. It already lies on the target, so nothing moves and no
  // descriptor is made: the pointer cleared beforehand stays null.
  EXPECT_EQ(S_FALSE, VORPlxClippingToolbox::CreateUpdateSketchFromPlane(&target, nullptr, sketch, descriptor))
      << "already there";
  EXPECT_FALSE(descriptor);

  // A failed write of the axis is no move.
  VORBaseUnknown_var axis;
  VORMelAttrAccessToolbox::GetSpecObject(sketch, "AbsoluteAxis", axis);
  VORSpecFaults::FailWrites(axis, "Origin");
  const VORMathPlane other;
  {
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::CreateUpdateSketchFromPlane(&other, nullptr, sketch, descriptor));
    EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  }
  // The write fault is lifted first, so that the S_FALSE below can only come from the positioning
  // attribute and not from a failed move.
  VORSpecFaults::Clear();
  VORMelAttrAccessToolbox::SetInteger(sketch, "PositioningType", 2);
  EXPECT_EQ(S_FALSE, VORPlxClippingToolbox::CreateUpdateSketchFromPlane(&other, nullptr, sketch, descriptor))
      << "a sketch on a support is not moved";

  VORISpecObject_var none;
  // With neither a sketch to move nor a container to create one in, the call fails.
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::CreateUpdateSketchFromPlane(&other, nullptr, none, descriptor));
  VORISpecObject_var line(VORSkmGeometryFactory::AddLine(sketch, 0, 0, 1, 0));
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::CreateUpdateSketchFromPlane(&other, nullptr, line, descriptor));
  VORLogCapture log;
  // Here the container is given and only the plane is missing. That is an unexpected call, not the
  // ordinary failure seen above.
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::CreateUpdateSketchFromPlane(nullptr, container, none, descriptor));
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::CheckSketchConsistancy(VORISpecObject_var(), nullptr, 0));
  EXPECT_EQ(S_OK, VORPlxClippingToolbox::CheckSketchConsistancy(sketch, nullptr, 0));
  bool isALine = false;
  EXPECT_EQ(S_OK, VORPlxClippingToolbox::IsALine(line, isALine));
  EXPECT_TRUE(isALine);
  // The flag is still true from the line, so a false afterwards proves that it was written. An
  // object that is no line is a valid question and answers S_OK; only a null one is an error.
  EXPECT_EQ(S_OK, VORPlxClippingToolbox::IsALine(sketch, isALine));
  EXPECT_FALSE(isALine);
  EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::IsALine(VORISpecObject_var(), isALine));
}

namespace {
// The sketch's axis as nine numbers: its origin, its first direction and its second direction.
std::vector<double> AxisOf(const VORISpecObject_var& iSketch) {
  double axis[9] = {};
  EXPECT_EQ(S_OK, VORISketch_var(iSketch)->GetAbsolutAxisData(axis, axis + 3, axis + 6));
  return std::vector<double>(axis, axis + 9);
}

const VORMathPlane kStart(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));

struct UnsoundPlaneCase {
  const char* name;
  VORMathPoint origin;
  VORMathVector first, second;
};

class UnsoundPlaneTest : public ProfilePlacementTest, public testing::WithParamInterface<UnsoundPlaneCase> {};

TEST_P(UnsoundPlaneTest, IsRefusedAndNoSketchIsMadeOrMoved) {
  const UnsoundPlaneCase& c = GetParam();
  const VORMathPlane plane(c.origin, c.first, c.second);
  VORISpecObject_var sketch = Empty(kStart);
  const std::string before = VORSpecSnapshot::Of(document.Container());
  VORBaseUnknown_var descriptor;
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::CreateUpdateSketchFromPlane(&plane, nullptr, sketch, descriptor));
  VORISpecObject_var none;
  EXPECT_EQ(E_FAIL, VORPlxClippingToolbox::CreateUpdateSketchFromPlane(&plane, VORIContainer_var(document.Container()),
                                                                       none, descriptor));
  EXPECT_FALSE(none);
  EXPECT_FALSE(descriptor);
  EXPECT_EQ(before, VORSpecSnapshot::Of(document.Container()));
}

INSTANTIATE_TEST_SUITE_P(
    Planes, UnsoundPlaneTest,
    testing::Values(
        UnsoundPlaneCase{"NaNOrigin", VORMathPoint(NAN, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)},
        UnsoundPlaneCase{"InfiniteOrigin", VORMathPoint(0, 0, -INFINITY), VORMathVector(1, 0, 0),
                         VORMathVector(0, 1, 0)},
        UnsoundPlaneCase{"NaNFirstDirection", VORMathPoint(0, 0, 0), VORMathVector(1, NAN, 0), VORMathVector(0, 1, 0)},
        UnsoundPlaneCase{"InfiniteSecondDirection", VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0),
                         VORMathVector(0, INFINITY, 0)}),
    [](const testing::TestParamInfo<UnsoundPlaneCase>& iInfo) { return std::string(iInfo.param.name); });

class FailedAxisWriteTest : public ProfilePlacementTest, public testing::WithParamInterface<const char*> {};

TEST_P(FailedAxisWriteTest, LeavesTheSketchWhereItWas) {
  VORISpecObject_var sketch = Empty(kStart);
  const std::vector<double> before = AxisOf(sketch);
  VORBaseUnknown_var axis;
  VORMelAttrAccessToolbox::GetSpecObject(sketch, "AbsoluteAxis", axis);
  VORSpecFaults::FailWrites(axis, GetParam());
  const VORMathPlane target(VORMathPoint(4, 5, 6), VORMathVector(1, 0, 0), VORMathVector(0, 0, 1));
  VORBaseUnknown_var descriptor;
  {
    VORLogCapture log;
    EXPECT_EQ(E_UNEXPECTED, VORPlxClippingToolbox::CreateUpdateSketchFromPlane(&target, nullptr, sketch, descriptor));
  }
  VORSpecFaults::Clear();
  EXPECT_EQ(before, AxisOf(sketch));
}

INSTANTIATE_TEST_SUITE_P(AxisData, FailedAxisWriteTest, testing::Values("Origin", "HDirection", "VDirection"),
                         [](const testing::TestParamInfo<const char*>& iInfo) { return std::string(iInfo.param); });
}  // namespace
