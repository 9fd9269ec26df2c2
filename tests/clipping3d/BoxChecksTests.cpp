/*
 * Checks the two questions asked before a box may clip a view: whether the view's own clipping
 * allows it, and whether four points make a usable box. Each case makes a new host feature,
 * arranges its clipping or its cutting plane, and then calls the toolbox through the host's box
 * interface. Hosts of other types lack some of the services the checks look for, which one check
 * takes as permission and the other as a failure.
 */
#include <cmath>
#include <functional>

#include "Clipping3DTestSupport.h"
#include "VORIPlxClipping.h"
#include "VORMel3DClippingToolbox.h"
#include "VORMelAttrAccessToolbox.h"

namespace {

struct ActivationCase {
  const char* name;
  // Must return void, because the ASSERT macros used in the cases return from the function they
  // stand in.
  std::function<void(VORIPlxClipping*)> arrange;
  HRESULT expected;
};

class BoxActivationTest : public Clipping3DTest, public testing::WithParamInterface<ActivationCase> {};

TEST_P(BoxActivationTest, ViewClippingDecides) {
  VORBaseUnknown_var host = NewFeature(kBoxHostType);
  VORIPlxClipping_var clipping(host._raw());
  ASSERT_TRUE(clipping);
  GetParam().arrange(clipping);
  // Whatever the arranging logged is dropped, so that the check below speaks only for the
  // activation test.
  log.Clear();
  EXPECT_EQ(GetParam().expected, VORMel3DClippingToolbox::CheckBoxActivation(VORIMel3DBoxClipping_var(host._raw())));
  EXPECT_TRUE(log.Assertions().empty());
}

// A rectangle or an active back or front plane refuses the box; a circle does not.
INSTANTIATE_TEST_SUITE_P(
    Profiles, BoxActivationTest,
    testing::Values(
        ActivationCase{"Unclipped", [](VORIPlxClipping*) {}, S_OK},
        ActivationCase{"Rectangle",
                       [](VORIPlxClipping* c) {
                         ASSERT_EQ(S_OK, c->SetClipRectangle(-1, 1, -1, 1));
                         ASSERT_EQ(S_OK, c->SetClipProfileMode(VORIPlxClipping::Rectangle));
                       },
                       E_FAIL},
        ActivationCase{"Circle",
                       [](VORIPlxClipping* c) {
                         ASSERT_EQ(S_OK, c->SetClipCircle(VORMathPoint2D(0, 0), 2));
                         ASSERT_EQ(S_OK, c->SetClipProfileMode(VORIPlxClipping::Circle));
                       },
                       S_OK},
        ActivationCase{"BackActive",
                       [](VORIPlxClipping* c) {
                         ASSERT_EQ(S_OK, c->SetBackClippingOffset(10));
                         ASSERT_EQ(S_OK, c->SetBackClippingActivation(true));
                       },
                       E_FAIL},
        ActivationCase{"FrontActive",
                       [](VORIPlxClipping* c) {
                         ASSERT_EQ(S_OK, c->SetFrontClippingOffset(10));
                         ASSERT_EQ(S_OK, c->SetFrontClippingActivation(true));
                       },
                       E_FAIL},
        ActivationCase{"OffsetsSetButInactive",
                       [](VORIPlxClipping* c) {
                         // Offsets alone clip nothing. Only the activation, left out here, would
                         // make these planes stand in the box's way.
                         ASSERT_EQ(S_OK, c->SetBackClippingOffset(10));
                         ASSERT_EQ(S_OK, c->SetFrontClippingOffset(20));
                       },
                       S_OK}),
    [](const testing::TestParamInfo<ActivationCase>& iInfo) { return std::string(iInfo.param.name); });

TEST_F(Clipping3DTest, BoxActivationWithoutViewClippingIsAllowed) {
  VORBaseUnknown_var host = NewFeature(kBareBoxHostType);
  // This host has the box interface but no view clipping, so there is nothing the box could
  // conflict with.
  EXPECT_EQ(S_OK, VORMel3DClippingToolbox::CheckBoxActivation(VORIMel3DBoxClipping_var(host._raw())));
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(Clipping3DTest, BoxActivationFailsOnEmptyHandleAndCorruptClipping) {
  EXPECT_EQ(E_UNEXPECTED, VORMel3DClippingToolbox::CheckBoxActivation(nullptr));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));

  // A corrupt plane mask makes every reader of the view clipping fail: that is no permission.
  VORBaseUnknown_var host = NewFeature(kBoxHostType);
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetInteger(host, "pClipInit", 64));
  log.Clear();
  // E_UNEXPECTED tells a clipping that could not be read from one that was read and refuses the
  // box, which is E_FAIL.
  EXPECT_EQ(E_UNEXPECTED, VORMel3DClippingToolbox::CheckBoxActivation(VORIMel3DBoxClipping_var(host._raw())));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}

// p0 is a corner and p1, p2, p3 are the far ends of the three edges that leave it. The normal
// matters only when withCuttingPlane is set.
struct BoxCase {
  const char* name;
  VORMathPoint p0, p1, p2, p3;
  bool withCuttingPlane;
  VORMathVector cuttingNormal;
  bool expected;
};

// Sine and cosine of 45 degrees: (0, h, h) and (0, -h, h) are unit edges at right angles, the unit
// box turned about x.
const double kHalfRoot2 = std::sqrt(0.5);
const double kNaN = std::nan("");

class BoxValidityTest : public Clipping3DTest, public testing::WithParamInterface<BoxCase> {};

TEST_P(BoxValidityTest, PointsMakeAUsableBox) {
  const BoxCase& c = GetParam();
  VORBaseUnknown_var host = NewFeature(kBoxHostType);
  VORTestCuttingPlane* cutting = VORTestCuttingPlane::Of(host);
  ASSERT_NE(nullptr, cutting);
  cutting->hasPlane = c.withCuttingPlane;
  // The plane passes through z = 5, away from the unit box, so only its direction can matter. It
  // is set even when hasPlane is false, where it must be ignored.
  cutting->plane = VORMathPlane(VORMathPoint(0, 0, 5), c.cuttingNormal);
  EXPECT_EQ(c.expected, VORMel3DClippingToolbox::CheckBoxObjectValidity(VORIMel3DBoxClipping_var(host._raw()), c.p0,
                                                                         c.p1, c.p2, c.p3));
  EXPECT_TRUE(log.Assertions().empty());
}

// LeftHanded swaps p1 and p2, which makes the triple product of the edges -1 instead of 1. Flat
// has its three edges in z = 0, so the product is 0. With a cutting plane, one edge must run along
// its normal, either way: -x fits the edge to p1, while the edges turned by 45 degrees meet z at a
// product of about 0.707 and are refused. The same turned box passes without the plane.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxValidityTest,
    testing::Values(
        BoxCase{"UnitBox", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, false, {0, 0, 1}, true},
        BoxCase{"LeftHanded", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, false, {0, 0, 1}, false},
        BoxCase{"Flat", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false, {0, 0, 1}, false},
        BoxCase{"BelowLengthTolerance", {0, 0, 0}, {1e-2, 0, 0}, {0, 1e-2, 0}, {0, 0, 1e-2}, false, {0, 0, 1}, false},
        BoxCase{"ShiftedLargeBox", {10, 20, 30}, {110, 20, 30}, {10, 70, 30}, {10, 20, 55}, false, {0, 0, 1}, true},
        BoxCase{"NotFinite", {0, 0, 0}, {kNaN, 0, 0}, {0, 1, 0}, {0, 0, 1}, false, {0, 0, 1}, false},
        BoxCase{"FaceOnCuttingPlane", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, true, {0, 0, 1}, true},
        BoxCase{"OtherFaceOnCuttingPlane", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, true, {-1, 0, 0}, true},
        BoxCase{"RotatedAgainstCuttingPlane", {0, 0, 0}, {1, 0, 0}, {0, kHalfRoot2, kHalfRoot2},
                {0, -kHalfRoot2, kHalfRoot2}, true, {0, 0, 1}, false},
        BoxCase{"RotatedWithoutCuttingPlane", {0, 0, 0}, {1, 0, 0}, {0, kHalfRoot2, kHalfRoot2},
                {0, -kHalfRoot2, kHalfRoot2}, false, {0, 0, 1}, true}),
    [](const testing::TestParamInfo<BoxCase>& iInfo) { return std::string(iInfo.param.name); });

TEST_F(Clipping3DTest, BoxValidityNeedsHostServices) {
  // These points are the unit box that passes above, so a refusal here can come only from the
  // host.
  VORMathPoint o(0, 0, 0), x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
  EXPECT_FALSE(VORMel3DClippingToolbox::CheckBoxObjectValidity(nullptr, o, x, y, z));
  EXPECT_TRUE(log.Saw("ON POINTER : NULL handler"));

  // Either host type lacks a service the check needs, and the refusal must be reported, unlike
  // that of a bad box.
  for (const char* type : {kBareBoxHostType, kUncutBoxHostType}) {
    log.Clear();
    VORBaseUnknown_var host = NewFeature(type);
    EXPECT_FALSE(VORMel3DClippingToolbox::CheckBoxObjectValidity(VORIMel3DBoxClipping_var(host._raw()), o, x, y, z))
        << type;
    EXPECT_TRUE(log.Saw("ON POINTER : NULL handler")) << type;
  }
}

}  // namespace
