/*
 * Checks how the description of one space object keeps its link, the descriptor built from that
 * link and its one-based list of volume results. The fixture adds one link to the view's clipping
 * and fetches the description at index 1, so each test starts with a link and no result. A change
 * reported for the linked object runs through the description's synchronisation, which empties the
 * meshes concerned and then redisplays through the father; the redisplay is heard as notices.
 * Observe has to be called before the step whose notices a test counts.
 */
#include "Clipping3DViewFixture.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORIMel3DClippingVolumeResult.h"
#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORISynchronizeExternal.h"
#include "VOROmbCuteUniversalLink.h"
#include "VOROsmExternalServices.h"

namespace {

class SpaceObjectDescriptionTest : public Clipping3DViewTest {
 protected:
  void SetUp() override {
    Clipping3DViewTest::SetUp();
    int index = 0;
    link = NewLink();
    ASSERT_EQ(S_OK, clipping->AddSpaceObjectLink(link, index));
    VORBaseUnknown_var held;
    ASSERT_EQ(S_OK, VORIMel3DClippingPrivate_var(view)->GetSpaceObjectDescription(1, held));
    description = held;
    ASSERT_TRUE(description);
  }
  void TearDown() override {
    description = nullptr;
    link = nullptr;
    Clipping3DViewTest::TearDown();
  }
  PLMIOmbVirtualObjectDescriptor_var link;
  VORIMel3DClippingSpaceObjectDescription_var description;
};

TEST_F(SpaceObjectDescriptionTest, TheDescriptorIsBuiltOnceUntilTheLinkChanges) {
  PLMIOmbVirtualObjectDescriptor_var first, again, afterSet, afterUnset;
  ASSERT_EQ(S_OK, description->GetVolumeDescriptionVOD(first));
  ASSERT_EQ(S_OK, description->GetVolumeDescriptionVOD(again));
  // The same address means the same descriptor. The handles stay alive through the test, so a new
  // descriptor cannot turn up at the address of a freed one.
  EXPECT_EQ(first._raw(), again._raw());
  ASSERT_EQ(S_OK, description->SetVolumeDescription(VORBaseUnknown_var(NewLink())));
  ASSERT_EQ(S_OK, description->GetVolumeDescriptionVOD(afterSet));
  EXPECT_NE(first._raw(), afterSet._raw());
  ASSERT_EQ(S_OK, description->UnsetVolumeDescription());
  ASSERT_EQ(S_OK, description->GetVolumeDescriptionVOD(afterUnset));
  EXPECT_NE(afterSet._raw(), afterUnset._raw());
  // Without a link the description gives nothing, and says so with S_FALSE.
  VORBaseUnknown_var object;
  EXPECT_EQ(S_FALSE, description->GetVolumeDescription(object));
  EXPECT_FALSE(object);
  EXPECT_EQ(E_UNEXPECTED, description->SetVolumeDescription(nullptr));
}

TEST_F(SpaceObjectDescriptionTest, VolumeResultsAreAppendedAndRemovedByOneBasedIndex) {
  int index = 0;
  for (int expected = 1; expected <= 3; ++expected) {
    ASSERT_EQ(S_OK, description->CreateVolumeResult(index));
    EXPECT_EQ(expected, index);
  }
  // With 3 results the valid indexes are 1 to 3, so 0 and 4 are the nearest wrong ones; neither
  // may take a result away.
  EXPECT_EQ(-10203, description->RemoveVolumeResult(0));
  EXPECT_EQ(-10203, description->RemoveVolumeResult(4));
  EXPECT_EQ(3, description->GetVolumeResultCount());
  EXPECT_EQ(S_OK, description->RemoveVolumeResult(2));
  EXPECT_EQ(2, description->GetVolumeResultCount());
  EXPECT_EQ(S_OK, description->RemoveAllVolumeResults());
  EXPECT_EQ(0, description->GetVolumeResultCount());
}

TEST_F(SpaceObjectDescriptionTest, AnErrorStatusNeedsAnExistingVolumeResult) {
  Observe();
  VORIMel3DClippingPrivate_var clippingPrivate(view);
  // Space object 2 does not exist, which gives the index error. Object 1 exists but has no volume
  // result yet, which gives E_UNEXPECTED. Neither call raises a notice.
  EXPECT_EQ(-10203, clippingPrivate->SetVolumeResultErrorStatus(2, 1, 3));
  EXPECT_EQ(E_UNEXPECTED, clippingPrivate->SetVolumeResultErrorStatus(1, 1, 3));
  EXPECT_TRUE(notices.empty());
}

TEST_F(SpaceObjectDescriptionTest, AChangeOfTheLinkedObjectResetsItsMeshesAndRedisplays) {
  int index = 0;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(S_OK, description->CreateVolumeResult(index));
  // Each result gets one point with the coordinates 0, 1, 2 and no triangle, which is enough for
  // HasResult.
  auto store = [&] {
    for (int i = 1; i <= 3; ++i)
      for (int c = 0; c < 3; ++c)
        ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetDouble(description->GetVolumeResult(i), "PointsCoord", c));
  };
  auto meshed = [&] {
    std::vector<bool> has;
    for (int i = 1; i <= 3; ++i) has.push_back(VORIMel3DClippingVolumeResult_var(description->GetVolumeResult(i))->HasResult());
    return has;
  };
  store();
  // Observing starts after the results are made and filled, so the notices counted stem from the
  // synchronisations.
  Observe();
  int status = -1;
  ASSERT_EQ(S_OK, description->GetVolumeDescriptionSyncStatus(status));
  EXPECT_EQ(VOROsmExternalServices::UpToDate, status);
  // A synchronisation the link does not need changes nothing.
  EXPECT_EQ(S_OK, VORISynchronizeExternal_var(description)->Synchronize(nullptr, 1));
  EXPECT_EQ((std::vector<bool>{true, true, true}), meshed());
  EXPECT_TRUE(notices.empty());

  // The single link is announced at position 0, which names no result: every mesh of the object is reset, the
  // results stay.
  EXPECT_EQ(S_OK, VOROsmExternalServices::LinkedObjectChanged(description, "VolumeDescription", 0));
  EXPECT_EQ(3, description->GetVolumeResultCount());
  EXPECT_EQ((std::vector<bool>{false, false, false}), meshed());
  // The redisplay switches the activation away and back.
  EXPECT_EQ(2u, notices.size());
  EXPECT_EQ(1, notices[0].kind);
  ASSERT_EQ(S_OK, description->GetVolumeDescriptionSyncStatus(status));
  EXPECT_EQ(VOROsmExternalServices::UpToDate, status);
  // A position that names a result resets that one only.
  store();
  VORISpecAttrAccess_var attributes(description);
  VORISpecAttrKey_var key;
  key.Attach(attributes->GetAttrKey("VolumeDescription"));
  VORBaseUnknown_var held;
  ASSERT_EQ(S_OK, attributes->GetLinkObject(key, held, 0));
  // The change reported above left the link up to date, and synchronising such a link does
  // nothing, so it is marked out of date by hand. Position 2 then resets the second of the three
  // results.
  dynamic_cast<VOROmbCuteUniversalLink*>(held->GetImpl())->SetOutOfDate(true);
  EXPECT_EQ(S_OK, VORISynchronizeExternal_var(description)->Synchronize(key, 2));
  EXPECT_EQ((std::vector<bool>{true, false, true}), meshed());
}

TEST_F(SpaceObjectDescriptionTest, ARedisplayThatFailsIsPassedOn) {
  int index = 0;
  ASSERT_EQ(S_OK, description->CreateVolumeResult(index));
  // The description has lost its 3D clipping: no father to redisplay.
  ASSERT_EQ(S_OK, VORISpecObject_var(description)->SetFather(nullptr));
  // The redisplay goes through the father, and its failure becomes the status of the whole change.
  EXPECT_EQ(E_UNEXPECTED, VOROsmExternalServices::LinkedObjectChanged(description, "VolumeDescription", 0));
}

TEST_F(SpaceObjectDescriptionTest, ALinkThatNoLongerResolvesIsNotSynchronised) {
  int index = 0;
  ASSERT_EQ(S_OK, description->CreateVolumeResult(index));
  // With nothing designated the link leads to no object. A change reported for it is still
  // answered with S_OK, and the result stays.
  designated.clear();
  int status = -1;
  ASSERT_EQ(S_OK, description->GetVolumeDescriptionSyncStatus(status));
  EXPECT_EQ(VOROsmExternalServices::NotResolved, status);
  EXPECT_EQ(S_OK, VOROsmExternalServices::LinkedObjectChanged(description, "VolumeDescription", 0));
  EXPECT_EQ(1, description->GetVolumeResultCount());
}

}  // namespace
