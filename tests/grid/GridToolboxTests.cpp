// The grid toolbox: plane compatibility, working-support planes (here and through a descriptor), the set of a
// working support and the owner view's automatic 2D box.
#include <cmath>

#include "GridTestSupport.h"
#include "VORMathConstants.h"
#include "VORMelBansenToolbox.h"

namespace {
// Checks the functions of VORMelBansenToolbox against host objects supplied by the GridTest
// fixture. A parameterised test feeds pairs of planes to the compatibility check. The fixture
// tests then read a plane straight from a working support, read one through a descriptor, and ask
// for the set of supports and the view's automatic box. Several tests start the output with a
// recognisable value, so that an output left alone can be told from one that was written. The
// assertion log separates quiet answers such as S_FALSE from refusals that also assert.
struct CompatibilityCase {
  const char* name;
  VORMathVector qFirst, qSecond;
  bool compatible;
};

class PlaneCompatibility : public testing::TestWithParam<CompatibilityCase> {};

TEST_P(PlaneCompatibility, AgainstTheXYPlane) {
  const CompatibilityCase& c = GetParam();
  VORMathPlane p = PlaneOf(VORMathPoint(0, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
  // The second origin lies off the first plane, so the cases expected to be compatible also show
  // that the position of a plane does not count, only its directions.
  VORMathPlane q = PlaneOf(VORMathPoint(5, -3, 7), c.qFirst, c.qSecond);
  EXPECT_EQ(c.compatible, VORMelBansenToolbox::CheckPlanesCompatibility(p, q));
}

// Component of a unit vector at 45 degrees: s*s + s*s = 1, so the turned pair below is already
// normalised and perpendicular.
const double s = VORInvSqrt2;
// The normal is the cross product of both directions. FirstAlongSecond still gives (0,0,1), with
// the axes exchanged and one reversed, and OppositeNormal gives (0,0,-1); both are accepted.
// TurnedBy45Degrees also has the normal (0,0,1) but is refused, so parallel normals are not
// enough: the axes must fall on each other, up to sign and exchange.
INSTANTIATE_TEST_SUITE_P(
    Grid, PlaneCompatibility,
    testing::Values(CompatibilityCase{"Itself", {1, 0, 0}, {0, 1, 0}, true},
                    // Lengths do not matter: every direction is normalised first.
                    CompatibilityCase{"LongerDirections", {4, 0, 0}, {0, 0.25, 0}, true},
                    CompatibilityCase{"FirstAlongSecond", {0, 1, 0}, {-1, 0, 0}, true},
                    CompatibilityCase{"OppositeNormal", {-1, 0, 0}, {0, 1, 0}, true},
                    CompatibilityCase{"TurnedBy45Degrees", {s, s, 0}, {-s, s, 0}, false},
                    CompatibilityCase{"NormalsCross", {1, 0, 0}, {0, 0, 1}, false}),
    [](const testing::TestParamInfo<CompatibilityCase>& i) { return std::string(i.param.name); });

using GridToolbox = GridTest;

TEST_F(GridToolbox, WosPlaneComesFromEitherKindOfGrid) {
  VORMathPlane tilted = PlaneOf(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
  for (const VORBaseUnknown_var& wos : {CartesianWOS(tilted, 1), IrregularWOS(tilted)}) {
    // Starts as a plane that differs from the tilted one in origin and axes, so a call that wrote
    // nothing would fail the comparison.
    VORMathPlane plane = xy;
    EXPECT_EQ(S_OK, VORMelBansenToolbox::GetWosPlane(wos, plane));
    ExpectSamePlane(tilted, plane);
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridToolbox, WosPlaneOfASupportWithoutAKnownGridIsLeftUntouched) {
  // Neither support holds this plane, so finding it again after the call proves that the output
  // was not written.
  VORMathPlane away = PlaneOf(VORMathPoint(9, 9, 9), VORMathVector(0, 0, 1), VORMathVector(1, 0, 0));
  // No grid at all, then a grid object of neither kind.
  for (const VORBaseUnknown_var& wos : {WOSWithGrid(nullptr), WOSWithGrid(root)}) {
    VORMathPlane plane = away;
    // S_FALSE and an empty log go together: a support without a usable grid is an ordinary answer,
    // not a fault.
    EXPECT_EQ(S_FALSE, VORMelBansenToolbox::GetWosPlane(wos, plane));
    ExpectSamePlane(away, plane);
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridToolbox, WosPlaneOfWhatIsNoWorkingSupportIsRefused) {
  VORMathPlane plane = xy;
  EXPECT_EQ(E_UNEXPECTED, VORMelBansenToolbox::GetWosPlane(view, plane));
  EXPECT_EQ(E_UNEXPECTED, VORMelBansenToolbox::GetWosPlane(nullptr, plane));
  // Unlike a support without a grid, a wrong or null argument is a caller's fault: two calls, two
  // assertions.
  EXPECT_EQ(2u, log.Assertions().size());
  EXPECT_TRUE(log.Saw("NULL handler"));
}

TEST_F(GridToolbox, DescriptorPlaneIsPlacedByTheRootInstanceLast) {
  // The second instance turns by a quarter about z, the root instance then moves by 10 along x.
  VORBaseUnknown_var first = VORTestPlacedInstance::Create(VORMathTransformation::Translation(VORMathVector(10, 0, 0)));
  VORBaseUnknown_var second = VORTestPlacedInstance::Create(
      VORMathTransformation::Rotation(VORMathPoint(0, 0, 0), VORMathVector(0, 0, 1), VORPIBY2));
  VORMathPlane local = PlaneOf(VORMathPoint(1, 0, 0), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
  // The instances are listed root first but applied from the last to the first, because each one
  // places what lies below it.
  VORBaseUnknown_var descriptor = Descriptor(CartesianWOS(local), {first, second});
  VORMathPlane plane;
  ASSERT_EQ(S_OK, VORMelBansenToolbox::GetWosPlaneFromVOD(descriptor, plane));
  // The origin (1,0,0) is turned to (0,1,0), then moved to (10,1,0). The reverse order would move
  // it to (11,0,0) and turn it to (0,11,0). The directions are turned as well but take no part in
  // the translation.
  ExpectSamePlane(PlaneOf(VORMathPoint(10, 1, 0), VORMathVector(0, 1, 0), VORMathVector(-1, 0, 0)), plane);
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridToolbox, DescriptorPlaneWithoutInstancesIsTheSupportsOwn) {
  VORMathPlane local = PlaneOf(VORMathPoint(1, 2, 3), VORMathVector(0, 1, 0), VORMathVector(0, 0, 1));
  VORMathPlane plane;
  // With no instance to apply, the result must equal the support's plane, with no transformation
  // added.
  ASSERT_EQ(S_OK, VORMelBansenToolbox::GetWosPlaneFromVOD(Descriptor(IrregularWOS(local)), plane));
  ExpectSamePlane(local, plane);
}

TEST_F(GridToolbox, DescriptorPlaneSkipsAnInstanceWithoutPosition) {
  VORBaseUnknown_var placed = VORTestPlacedInstance::Create(VORMathTransformation::Translation(VORMathVector(0, 0, 5)));
  VORMathPlane plane;
  // The root object has no position and stands last in the list. It costs one assertion, but the
  // call still succeeds and the shift of 5 along z from the other instance still reaches the
  // plane.
  ASSERT_EQ(S_OK, VORMelBansenToolbox::GetWosPlaneFromVOD(Descriptor(CartesianWOS(xy), {placed, root}), plane));
  ExpectSamePlane(PlaneOf(VORMathPoint(0, 0, 5), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0)), plane);
  EXPECT_EQ(1u, log.Assertions().size());
}

TEST_F(GridToolbox, DescriptorPlaneFailures) {
  VORMathPlane away = PlaneOf(VORMathPoint(9, 9, 9), VORMathVector(0, 0, 1), VORMathVector(1, 0, 0));
  VORMathPlane plane = away;
  // Not a descriptor; a descriptor of nothing: refused after an assertion.
  EXPECT_EQ(E_UNEXPECTED, VORMelBansenToolbox::GetWosPlaneFromVOD(CartesianWOS(xy), plane));
  EXPECT_EQ(E_UNEXPECTED, VORMelBansenToolbox::GetWosPlaneFromVOD(Descriptor(nullptr), plane));
  // Counted before the next call, because only the two refusals above are expected to assert.
  EXPECT_EQ(2u, log.Assertions().size());
  // A designated support without a grid: its answer is passed on, the plane untouched.
  EXPECT_EQ(S_FALSE, VORMelBansenToolbox::GetWosPlaneFromVOD(Descriptor(WOSWithGrid(nullptr)), plane));
  // All three calls share this plane, so one comparison at the end also covers the two refused
  // ones.
  ExpectSamePlane(away, plane);
}

TEST_F(GridToolbox, WosSetNeedsAFeatureInAContainerThatKnowsItsSupports) {
  VORBaseUnknown_var set = root;
  EXPECT_EQ(E_UNEXPECTED, VORMelBansenToolbox::GetWosSet(nullptr, set));
  EXPECT_EQ(E_UNEXPECTED, VORMelBansenToolbox::GetWosSet(root, set));
  // The host's documents keep no set of working supports.
  EXPECT_EQ(E_UNEXPECTED, VORMelBansenToolbox::GetWosSet(CartesianWOS(xy), set));
  // None of the refusals is silent: three calls, three assertions.
  EXPECT_EQ(3u, log.Assertions().size());
}

TEST_F(GridToolbox, OwnerBoxIsTheProvidersBoxWidened) {
  // The arguments run min x, max x, min y, max y, as the expectations below show. All four values
  // are exact in float, so widening them to double loses nothing and plain equality can be used.
  host->boxAuto = VORTestFrameBoxProvider::Create(VOR2DBoundingBox(-1.5f, 4.25f, 2.0f, 8.5f));
  VORMathPoint2D min, max;
  ASSERT_EQ(S_OK, VORMelBansenToolbox::GetBansenOwner2DBoxAuto(view, min, max));
  EXPECT_EQ(-1.5, min.GetX());
  EXPECT_EQ(2.0, min.GetY());
  EXPECT_EQ(4.25, max.GetX());
  EXPECT_EQ(8.5, max.GetY());
}

TEST_F(GridToolbox, OwnerBoxWithoutProviderBox) {
  host->boxAuto = VORTestFrameBoxProvider::Create(std::nullopt);
  // Distinct start values, so that the checks below can tell an untouched point from a default
  // one.
  VORMathPoint2D min(7, 7), max(8, 8);
  // A provider that has no box to offer is a normal state, answered with S_FALSE and no assertion.
  EXPECT_EQ(S_FALSE, VORMelBansenToolbox::GetBansenOwner2DBoxAuto(view, min, max));
  EXPECT_EQ(7, min.GetX());
  EXPECT_EQ(8, max.GetY());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(GridToolbox, OwnerBoxFailures) {
  VORMathPoint2D min, max;
  // No owner; an owner without box provider.
  EXPECT_EQ(E_UNEXPECTED, VORMelBansenToolbox::GetBansenOwner2DBoxAuto(nullptr, min, max));
  // This test sets no boxAuto on the host, which is how the view comes to lack a provider; with
  // one, the same call would get past this check.
  EXPECT_EQ(E_UNEXPECTED, VORMelBansenToolbox::GetBansenOwner2DBoxAuto(view, min, max));
  EXPECT_EQ(2u, log.Assertions().size());
  EXPECT_TRUE(log.Saw("NULL handler"));
}
}  // namespace
