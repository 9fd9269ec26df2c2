/*
 * Checks what a clipping box description stores and how it answers when the stored data is wrong
 * or cannot be reached. The fixture gives each test a new feature in the test document and an
 * interface handle on it. Tests write and read through that handle, and use the attribute toolbox
 * to inspect or forge the raw "BoxDescription" list behind it. Faults set through VORSpecFaults
 * make reads or writes fail, and the assertion log separates quiet refusals from reported errors.
 */
#include <cmath>
#include <limits>

#include "Clipping3DTestSupport.h"
#include "VORIMel3DClippingBoxObjectDescription.h"
#include "VORISpecAttrAccess.h"
#include "VORISpecAttrKey.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORSpecFaults.h"

namespace {

// P1, P2 and P3 lie 10, 20 and 30 away from P0 along x, y and z. The unequal offsets make a
// swapped point or coordinate show up in the comparisons.
const VORMathPoint kP0(1, 2, 3), kP1(11, 2, 3), kP2(1, 22, 3), kP3(1, 2, 33);

class BoxDescriptionTest : public Clipping3DTest {
 protected:
  // The base SetUp has to run first, since the feature is created in the container of its
  // document.
  void SetUp() override {
    Clipping3DTest::SetUp();
    VOROsmSUHandler handler("BoxObjectDescription", "", "Mel3DInfrastructure.feat");
    ASSERT_EQ(S_OK, handler.Instanciate(feature, document->Container(), ""));
    box = feature;
    ASSERT_TRUE(box);
  }
  // Both handles are let go before the base class tears down, so the fixture holds no reference
  // into what is taken apart there.
  void TearDown() override {
    box = nullptr;
    feature = nullptr;
    Clipping3DTest::TearDown();
  }
  int StoredSize() { return VORMelAttrAccessToolbox::GetListSize(feature, "BoxDescription"); }

  VORBaseUnknown_var feature;
  VORIMel3DClippingBoxObjectDescription_var box;
};

TEST_F(BoxDescriptionTest, BoxComesBackExactlyAndIsStoredAsTwelveValues) {
  VORMathPoint p[4];
  // A new description holds no box.
  EXPECT_EQ(E_FAIL, box->GetBox(p[0], p[1], p[2], p[3]));
  // Writing again must replace the values: a SetBox that appended would leave 24 of them after the
  // second round.
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(S_OK, box->SetBox(kP0, kP1, kP2, kP3));
    EXPECT_EQ(12, StoredSize());
  }
  ASSERT_EQ(S_OK, box->GetBox(p[0], p[1], p[2], p[3]));
  EXPECT_EQ(kP0, p[0]);
  EXPECT_EQ(kP1, p[1]);
  EXPECT_EQ(kP2, p[2]);
  EXPECT_EQ(kP3, p[3]);
  double value = 0;
  // Positions count from 1. Reading one raw value pins the stored order, which a SetBox and GetBox
  // pair that agreed on another order would hide.
  VORMelAttrAccessToolbox::GetDouble(feature, "BoxDescription", value, 4);
  EXPECT_EQ(11.0, value);  // P1's x follows P0's three coordinates
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(BoxDescriptionTest, AnyOtherSizeGivesNoBoxAndZeroPoints) {
  ASSERT_EQ(S_OK, box->SetBox(kP0, kP1, kP2, kP3));
  // One value short, one too many and an empty list. All three are a plain E_FAIL without an
  // assertion.
  for (int size : {11, 13, 0}) {
    VORMelAttrAccessToolbox::RemoveAll(feature, "BoxDescription");
    // Position 0 adds a value instead of overwriting one, so the list grows to the wanted size.
    for (int i = 0; i < size; ++i) VORMelAttrAccessToolbox::SetDouble(feature, "BoxDescription", 5.0 + i, 0);
    // Filled with a non-zero point, so that zeros afterwards can only come from GetBox.
    VORMathPoint p[4] = {kP1, kP1, kP1, kP1};
    EXPECT_EQ(E_FAIL, box->GetBox(p[0], p[1], p[2], p[3])) << size;
    for (const VORMathPoint& point : p) EXPECT_EQ(VORMathPoint(), point) << size;
  }
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(BoxDescriptionTest, FailedWriteKeepsThePreviousBox) {
  ASSERT_EQ(S_OK, box->SetBox(kP0, kP1, kP2, kP3));
  VORSpecFaults::FailWrites(feature, "BoxDescription");
  // The points are passed in another order: had the failed write got through, p[0] would read back
  // as kP1, at distance 10 from kP0.
  EXPECT_EQ(E_UNEXPECTED, box->SetBox(kP1, kP0, kP3, kP2));
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
  VORSpecFaults::Clear();
  VORMathPoint p[4];
  ASSERT_EQ(S_OK, box->GetBox(p[0], p[1], p[2], p[3]));
  EXPECT_EQ(0.0, p[0].DistanceTo(kP0));
  EXPECT_EQ(0.0, p[3].DistanceTo(kP3));
}

TEST_F(BoxDescriptionTest, FailedReadOfAStoredBoxIsNoBox) {
  ASSERT_EQ(S_OK, box->SetBox(kP0, kP1, kP2, kP3));
  VORSpecFaults::FailReads(feature, "BoxDescription", 1, 6);
  VORMathPoint p[4] = {kP1, kP1, kP1, kP1};
  // Unlike a wrong size, which gives E_FAIL, a failing read gives E_UNEXPECTED and an assertion.
  // The points are zeroed in both cases.
  EXPECT_EQ(E_UNEXPECTED, box->GetBox(p[0], p[1], p[2], p[3]));
  for (const VORMathPoint& point : p) EXPECT_EQ(VORMathPoint(), point);
  EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
}

TEST_F(BoxDescriptionTest, AStoredCoordinateThatIsNoNumberGivesNoBox) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double stored : {std::nan(""), inf, -inf}) {
    SCOPED_TRACE(stored);
    VORMelAttrAccessToolbox::RemoveAll(feature, "BoxDescription");
    // The list has the right size of twelve, so only the fifth value, P1's y, can be the reason
    // for the refusal.
    for (int i = 1; i <= 12; ++i) VORMelAttrAccessToolbox::SetDouble(feature, "BoxDescription", i == 5 ? stored : 2.5, 0);
    log.Clear();
    VORMathPoint p[4] = {kP0, kP1, kP2, kP3};
    EXPECT_EQ(E_UNEXPECTED, box->GetBox(p[0], p[1], p[2], p[3]));
    EXPECT_TRUE(log.Saw("BOOL IS FALSE"));
    for (const VORMathPoint& point : p) EXPECT_EQ(VORMathPoint(), point);
  }
  // Fractions and large values are numbers.
  ASSERT_EQ(S_OK, box->SetBox(VORMathPoint(0.25, 1e300, -3), kP1, kP2, kP3));
  VORMathPoint p[4];
  EXPECT_EQ(S_OK, box->GetBox(p[0], p[1], p[2], p[3]));
  EXPECT_EQ(VORMathPoint(0.25, 1e300, -3), p[0]);
}

TEST_F(BoxDescriptionTest, TypeAndFlagAreStoredUnchanged) {
  // Starts away from the default, so ClosedBox below must have been written by GetClippingType.
  VORIMel3DBoxClipping::VORMel3DBoxClippingType type = VORIMel3DBoxClipping::OnePlane;
  ASSERT_EQ(S_OK, box->GetClippingType(type));
  EXPECT_EQ(VORIMel3DBoxClipping::ClosedBox, type);
  EXPECT_FALSE(box->GetIsBreakOut());
  for (auto stored : {VORIMel3DBoxClipping::TwoPlanes, VORIMel3DBoxClipping::OnePlane}) {
    ASSERT_EQ(S_OK, box->SetClippingType(stored));
    ASSERT_EQ(S_OK, box->GetClippingType(type));
    EXPECT_EQ(stored, type);
  }
  ASSERT_EQ(S_OK, box->SetIsBreakOut(true));
  EXPECT_TRUE(box->GetIsBreakOut());
  EXPECT_TRUE(log.Assertions().empty());
}

TEST_F(BoxDescriptionTest, FailedTypeAndFlagAccessIsReported) {
  // Null in place of an attribute name makes the fault cover the type and the flag alike.
  VORSpecFaults::FailReads(feature, nullptr);
  VORSpecFaults::FailWrites(feature, nullptr);
  VORIMel3DBoxClipping::VORMel3DBoxClippingType type = VORIMel3DBoxClipping::TwoPlanes;
  EXPECT_EQ(E_UNEXPECTED, box->GetClippingType(type));
  // The caller's type is left as it was on failure, whereas GetBox resets its points.
  EXPECT_EQ(VORIMel3DBoxClipping::TwoPlanes, type);
  EXPECT_EQ(E_UNEXPECTED, box->SetClippingType(VORIMel3DBoxClipping::OnePlane));
  EXPECT_EQ(E_UNEXPECTED, box->SetIsBreakOut(true));
  // The flag is returned directly with no error code, so a failed read looks like false and only
  // the assertion tells of it.
  EXPECT_FALSE(box->GetIsBreakOut());
  EXPECT_EQ(4u, log.Assertions().size());
  for (const std::string& text : log.Assertions()) EXPECT_NE(std::string::npos, text.find("BOOL IS FALSE"));
}

}  // namespace
