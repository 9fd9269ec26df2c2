/*
 * Checks a host view's 3D clipping through the host's adapter and through the feature that the
 * view stores. A view starts without a feature: reads answer defaults, and the first request that
 * changes something creates it. Space objects and breakouts then share one ordered list of that
 * feature, while the box has a list of its own. The tests compare return codes, stored lists,
 * document contents and recorded notices, so call Observe() after the preparation and before the
 * step under test. Write and read faults are injected by attribute name to show that a failed step
 * leaves nothing half done.
 */
#include <cmath>
#include <limits>

#include "Clipping3DViewFixture.h"
#include "VORIIsolate.h"
#include "VORIMel3DBoxClippingPrivate.h"
#include "VORIMel3DClippingObservable.h"
#include "VORIMel3DClippingPrivate.h"
#include "VORIMel3DClippingSpaceObjectDescription.h"
#include "VORIMelBreakoutClippingManager.h"
#include "VORIMelBreakoutModificationSender.h"
#include "VORIPlxClipping.h"
#include "VORISpecObject.h"
#include "VORHost3DClippingView.h"
#include "VORMel3DClippingAdapter.h"
#include "VORMel3DClippingNotification.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORSpecFaults.h"

namespace {

// Passed in this order, the origin and the three unit points make a valid box with edges of length
// 1.
const VORMathPoint kO(0, 0, 0), kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

class Clipping3DFeatureTest : public Clipping3DViewTest {
 protected:
  // The cast is unchecked: it relies on the fixture's SetUp, which asserts the class of the
  // clipping. The pointer is borrowed, so it is good only while clipping holds the adapter.
  VORMel3DClippingAdapter* Adapter() { return static_cast<VORMel3DClippingAdapter*>(clipping._raw()); }
  // Reduces the notices to their kinds, in order of arrival. The numbers are those the recorder
  // passes on: 1 activation, 2 clip in or out, 3 sag, 4 link added, 5 link removing, 6 all links
  // removing, 7 result status, 8 box, 9 breakouts.
  std::vector<int> Kinds() const {
    std::vector<int> kinds;
    for (const VORTestNotice& notice : notices) kinds.push_back(notice.kind);
    return kinds;
  }
};

TEST_F(Clipping3DFeatureTest, WithoutAFeatureReadersAnswerDefaultsAndCreateNothing) {
  // The outputs start with values other than the expected ones, so that a call that leaves them
  // untouched is told from one that resets them.
  VORMathPoint p[4] = {kX, kX, kX, kX};
  VORIMel3DBoxClipping::VORMel3DBoxClippingType type = VORIMel3DBoxClipping::OnePlane;
  VORBaseUnknown_var object(view);
  VORListValVORBaseUnknown_var breakouts;
  breakouts.Append(view);
  EXPECT_FALSE(clipping->GetActivation());
  EXPECT_FALSE(clipping->GetClipINorOUT());
  EXPECT_EQ(0.1, clipping->GetSAG3D());
  EXPECT_EQ(0, clipping->GetSpaceObjectLinkCount());
  EXPECT_EQ(-10203, clipping->GetSpaceObjectLink(1, object));
  // The handle held the view before the call, so null here shows that a failed lookup clears its
  // output.
  EXPECT_FALSE(object);
  EXPECT_EQ(S_FALSE, clipping->RemoveAllSpaceObjectLink());
  EXPECT_EQ(S_FALSE, Adapter()->GetBoxObject(p[0], p[1], p[2], p[3], type));
  for (const VORMathPoint& point : p) EXPECT_EQ(0.0, point.DistanceTo(kO));
  EXPECT_EQ(VORIMel3DBoxClipping::ClosedBox, type);
  EXPECT_FALSE(Adapter()->GetBoxActivation());
  // With no feature there is no volume link either, which counts as isolated.
  EXPECT_EQ(S_OK, Adapter()->IsIsolatedFromVolumeLink());
  EXPECT_EQ(S_FALSE, Adapter()->GetBreakoutDescriptions(breakouts));
  // The one entry is the view appended above: without a feature the call neither clears the list
  // nor adds to it.
  EXPECT_EQ(1, breakouts.Size());
  EXPECT_EQ(S_FALSE, Adapter()->FireBreakoutModifEvent());
  // Requests that change nothing, and a refused sag, create nothing either.
  EXPECT_EQ(S_OK, clipping->SetActivation(false));
  EXPECT_EQ(S_OK, clipping->SetClipINorOUT(false));
  // NaN is in the list because it compares false with everything: a plain test for sag <= 0 would
  // let it pass, and infinity as well.
  for (double sag : {0.0, std::numeric_limits<double>::infinity(), std::nan("")})
    EXPECT_EQ(E_UNEXPECTED, clipping->SetSAG3D(sag));
  EXPECT_FALSE(Feature());
  // Feature() sees only what the view refers to. The count over the document also finds a feature
  // that was created and then left unattached.
  EXPECT_EQ(0, FeatureCount("Clipping3DInfo"));
  // The adapter never takes a host.
  log.Clear();
  EXPECT_EQ(S_OK, Adapter()->SetMasterObj(view));
  EXPECT_TRUE(log.Saw("MUST NOT BE USED HERE"));
}

TEST_F(Clipping3DFeatureTest, EarlyObserversAreHandedOverNewestFirstOnceEachAndOnlyWhileAlive) {
  VORIMel3DClippingObservable_var observable(view);
  VORIMel3DClippingObserver_var a = VORTest3DClippingObserver::Create("A", &notices);
  VORIMel3DClippingObserver_var b = VORTest3DClippingObserver::Create("B", &notices);
  VORIMel3DClippingObserver_var c = VORTest3DClippingObserver::Create("C", &notices);
  VORIMel3DClippingObserver_var dead = VORTest3DClippingObserver::Create("D", &notices);
  // Observer A is added twice. The repeat must neither double its notice nor make it the newest:
  // with C removed and D gone, the order is B, then A.
  for (const auto& added : {a, b, a, c, dead}) EXPECT_EQ(S_OK, observable->AddObserver(added));
  EXPECT_EQ(S_OK, observable->RemoveObserver(c));
  // This drops the last reference to D, since the copies in the loop's list ended with the loop.
  // It is told nothing later, so waiting for the feature must not keep an observer alive.
  dead = nullptr;
  EXPECT_FALSE(Feature());

  // This write creates the feature. The waiting observers have to be handed over before its notice
  // goes out, or both would miss it.
  ASSERT_EQ(S_OK, clipping->SetActivation(true));
  ASSERT_TRUE(Feature());
  ASSERT_EQ(2u, notices.size());
  EXPECT_EQ("B", notices[0].observer);
  EXPECT_EQ("A", notices[1].observer);
  EXPECT_EQ(1, notices[0].kind);
  // The notice carries the host object, the view.
  auto* recorder = static_cast<VORTest3DClippingObserver*>(a._raw());
  EXPECT_TRUE(recorder->lastHost.Get()->IsEqual(view));
}

TEST_F(Clipping3DFeatureTest, ActivationClipAndSagWritesAndTheirNotices) {
  ASSERT_EQ(S_OK, clipping->SetActivation(true));
  // Observing starts after the first activation, so that its notice is not among those compared
  // below.
  Observe();
  EXPECT_EQ(S_OK, clipping->SetActivation(true));  // unchanged: no notice
  EXPECT_EQ(S_OK, clipping->SetClipINorOUT(true));
  // This call goes to the feature directly and repeats the value set through the adapter. Unlike
  // an unchanged activation, it is told again.
  EXPECT_EQ(S_OK, VORIMel3DClipping_var(Feature())->SetClipINorOUT(true));  // again: notice again
  EXPECT_TRUE(clipping->GetClipINorOUT());
  EXPECT_EQ(S_OK, clipping->SetSAG3D(0.5));
  EXPECT_EQ(0.5, clipping->GetSAG3D());
  EXPECT_EQ(S_OK, clipping->SetActivation(false));
  // The two clip writes give 2 and 2, the sag gives 3 and the switch to inactive gives 1. The
  // repeated activation adds nothing.
  EXPECT_EQ((std::vector<int>{2, 2, 3, 1}), Kinds());
  // Refused sags, on the feature itself, write nothing and send nothing.
  VORIMel3DClipping_var feature(Feature());
  for (double sag : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()})
    EXPECT_EQ(E_UNEXPECTED, feature->SetSAG3D(sag)) << sag;
  EXPECT_EQ(0.5, clipping->GetSAG3D());
  EXPECT_EQ(4u, notices.size());
}

// One case: the value put into the attribute and the value the getter has to answer for it.
struct StoredSag {
  double stored;
  double read;
};

class StoredSagTest : public Clipping3DFeatureTest, public testing::WithParamInterface<StoredSag> {};

TEST_P(StoredSagTest, OnlyAFinitePositiveStoredSagIsAnsweredAsIs) {
  // Creates the feature with a sag other than the default 0.1, so that an answer of 0.1 can only
  // come from the fallback.
  ASSERT_EQ(S_OK, clipping->SetSAG3D(0.5));
  // The attribute is written directly because SetSAG3D would refuse most of these values. The
  // getter has to cope with them on its own.
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetDouble(Feature(), "Sag3D", GetParam().stored));
  EXPECT_EQ(GetParam().read, clipping->GetSAG3D());
}

// For example, a stored -3.0 is read as the default 0.1 and not as 3.0, while 7.0 and the small
// 1e-3 come back unchanged.
INSTANTIATE_TEST_SUITE_P(Values, StoredSagTest,
                         testing::Values(StoredSag{-1.0, 0.1}, StoredSag{0.0, 0.1}, StoredSag{-3.0, 0.1},
                                         StoredSag{std::nan(""), 0.1},
                                         StoredSag{std::numeric_limits<double>::infinity(), 0.1},
                                         StoredSag{-std::numeric_limits<double>::infinity(), 0.1},
                                         StoredSag{1e-3, 1e-3}, StoredSag{7.0, 7.0}));

TEST_F(Clipping3DFeatureTest, AnActivationThatCannotBeReadIsNotSwitched) {
  // Any changing write would create the feature; this one does so and leaves the activation at
  // false.
  ASSERT_EQ(S_OK, clipping->SetClipINorOUT(true));
  Observe();
  // The feature's attribute is spelled IsActiv, while a breakout's is IsActive. The fault works by
  // name, so the two must not be mixed up.
  VORSpecFaults::FailReads(Feature(), "IsActiv");
  EXPECT_EQ(E_UNEXPECTED, VORIMel3DClipping_var(Feature())->SetActivation(true));
  // The fault has to go before the check below, which reads the same attribute.
  VORSpecFaults::Clear();
  EXPECT_FALSE(clipping->GetActivation());
  EXPECT_TRUE(notices.empty());
}

TEST_F(Clipping3DFeatureTest, ABreakoutWhoseActivationCannotBeReadBlocksTheSwitch) {
  ASSERT_EQ(S_OK, clipping->SetClipINorOUT(true));
  VORBaseUnknown_var breakout = AppendBreakout();
  // The breakout is inactive, but that cannot be read. Unknown has to count as a reason to refuse,
  // not as inactive.
  VORSpecFaults::FailReads(breakout, "IsActive");
  Observe();
  EXPECT_EQ(E_UNEXPECTED, clipping->SetActivation(true));
  EXPECT_FALSE(clipping->GetActivation());
  // Breakouts that cannot all be listed are not known to be inactive either.
  VORSpecFaults::Clear();
  VORSpecFaults::FailReads(Feature(), "VolumeDescriptionList");
  EXPECT_EQ(E_UNEXPECTED, clipping->SetActivation(true));
  EXPECT_FALSE(clipping->GetActivation());
  EXPECT_TRUE(notices.empty());
}

TEST_F(Clipping3DFeatureTest, AnActiveBreakoutRefusesEitherSwitch) {
  ASSERT_EQ(S_OK, clipping->SetClipINorOUT(true));
  AppendBreakout();
  // The active breakout comes second, behind an inactive one, so a check that stops at the first
  // member would miss it.
  VORBaseUnknown_var active = AppendBreakout();
  ASSERT_EQ(S_OK, VORIMelBreakoutDescription_var(active)->SetActive(true));
  Observe();
  EXPECT_EQ(E_FAIL, clipping->SetActivation(true));
  // The host adapter answers a switch to the current value itself; the feature refuses it as well.
  EXPECT_EQ(E_FAIL, VORIMel3DClipping_var(Feature())->SetActivation(false));
  EXPECT_FALSE(clipping->GetActivation());
  EXPECT_TRUE(notices.empty());
  ASSERT_EQ(S_OK, VORIMelBreakoutDescription_var(active)->SetActive(false));
  // Drops what the breakout's own switch has sent, so that only the notice of the clipping's
  // activation is compared below.
  notices.clear();
  EXPECT_EQ(S_OK, clipping->SetActivation(true));
  EXPECT_TRUE(clipping->GetActivation());
  EXPECT_EQ((std::vector<int>{1}), Kinds());
}

TEST_F(Clipping3DFeatureTest, SpaceObjectsAreAddedCountedResolvedAndRefused) {
  int index = -1;
  // The first link is added before observing starts, so the single notice expected below belongs
  // to the second one.
  ASSERT_EQ(S_OK, clipping->AddSpaceObjectLink(NewLink(), index));
  Observe();
  ASSERT_EQ(S_OK, clipping->AddSpaceObjectLink(NewLink(), index));
  EXPECT_EQ(2, index);
  EXPECT_EQ(2, clipping->GetSpaceObjectLinkCount());
  // Kind 4 with the first number 2: the notice carries the 1-based index of the new link.
  EXPECT_EQ((std::vector<VORTestNotice>{{4, 2, 0, 0, "O"}}), notices);
  VORBaseUnknown_var object;
  EXPECT_EQ(S_OK, clipping->GetSpaceObjectLink(2, object));
  EXPECT_TRUE(PLMIOmbVirtualObjectDescriptor_var(object));
  EXPECT_EQ(S_OK, clipping->GetSpaceObjectLinkStatus(2));
  // With two links the valid indexes are 1 and 2, so 0 and 3 are the nearest values outside on
  // either side.
  for (int outside : {0, 3}) {
    EXPECT_EQ(-10203, clipping->GetSpaceObjectLink(outside, object));
    EXPECT_FALSE(object);
    EXPECT_EQ(-10203, clipping->GetSpaceObjectLinkStatus(outside));
    EXPECT_EQ(-10203, clipping->RemoveSpaceObjectLink(outside));
  }
  // An object with no usable volume behind it is refused without an assertion.
  log.Clear();
  // This link leads to a body of two volume domains instead of one, which cannot serve as a
  // clipping volume.
  EXPECT_EQ(-10201, clipping->AddSpaceObjectLink(NewLink(false), index));
  EXPECT_TRUE(log.Assertions().empty());
  EXPECT_EQ(2, clipping->GetSpaceObjectLinkCount());
  EXPECT_EQ(1u, notices.size());
}

TEST_F(Clipping3DFeatureTest, SpaceIndexesCountOnlySpaceObjectsOfTheMixedList) {
  int index = 0;
  PLMIOmbVirtualObjectDescriptor_var a = NewLink(), c = NewLink();
  ASSERT_EQ(S_OK, clipping->AddSpaceObjectLink(a, index));
  VORBaseUnknown_var breakout = AppendBreakout();
  ASSERT_EQ(S_OK, clipping->AddSpaceObjectLink(c, index));
  // The list now holds three members, but the breakout in the middle is not counted: space index 2
  // stands for list position 3. Using the index as a position would reach the breakout.
  EXPECT_EQ(2, index);
  EXPECT_EQ((std::vector<std::string>{"SpaceObjectDescription", "BreakOutDescription", "SpaceObjectDescription"}),
            VolumeMembers());
  EXPECT_EQ(2, clipping->GetSpaceObjectLinkCount());
  VORBaseUnknown_var object;
  ASSERT_EQ(S_OK, clipping->GetSpaceObjectLink(2, object));
  VORBaseUnknown_var leaf;
  PLMIOmbVirtualObjectDescriptor_var(object)->GetLeafObject(leaf);
  VORBaseUnknown_var expected;
  c->GetLeafObject(expected);
  // The leaf objects are compared, which proves that index 2 leads to the second space object and
  // not merely to some descriptor.
  EXPECT_TRUE(leaf->IsEqual(expected));
  VORListValVORBaseUnknown_var breakouts;
  ASSERT_EQ(S_OK, Adapter()->GetBreakoutDescriptions(breakouts));
  ASSERT_EQ(1, breakouts.Size());
  EXPECT_TRUE(breakouts[1]->IsEqual(breakout));

  Observe();
  EXPECT_EQ(S_OK, clipping->RemoveAllSpaceObjectLink());
  // Only the space objects go. Emptying the whole list would lose the breakout that shares it.
  EXPECT_EQ((std::vector<std::string>{"BreakOutDescription"}), VolumeMembers());
  EXPECT_EQ((std::vector<int>{6}), Kinds());
  // With no space object left the notice still goes.
  EXPECT_EQ(S_OK, clipping->RemoveAllSpaceObjectLink());
  EXPECT_EQ((std::vector<int>{6, 6}), Kinds());
}

TEST_F(Clipping3DFeatureTest, RemovingASpaceObjectNotifiesFirstAndShiftsTheLaterOnes) {
  int index = 0;
  ASSERT_EQ(S_OK, clipping->AddSpaceObjectLink(NewLink(), index));
  PLMIOmbVirtualObjectDescriptor_var second = NewLink();
  ASSERT_EQ(S_OK, clipping->AddSpaceObjectLink(second, index));
  Observe();
  EXPECT_EQ(S_OK, clipping->RemoveSpaceObjectLink(1));
  // The notice names index 1, the place the removed link had before the later one moved up.
  EXPECT_EQ((std::vector<VORTestNotice>{{5, 1, 0, 0, "O"}}), notices);
  ASSERT_EQ(1, clipping->GetSpaceObjectLinkCount());
  VORBaseUnknown_var object, leaf, expected;
  ASSERT_EQ(S_OK, clipping->GetSpaceObjectLink(1, object));
  PLMIOmbVirtualObjectDescriptor_var(object)->GetLeafObject(leaf);
  second->GetLeafObject(expected);
  // What was index 2 now answers at index 1, so an index kept by a caller is out of date after a
  // removal.
  EXPECT_TRUE(leaf->IsEqual(expected));
}

TEST_F(Clipping3DFeatureTest, ALinkThatCannotBeStoredLeavesNoDescriptionBehind) {
  int index = 0;
  ASSERT_EQ(S_OK, clipping->AddSpaceObjectLink(NewLink(), index));
  Observe();
  // Counted over the document, because a description that was created but not listed would not
  // show among the volume members.
  int before = FeatureCount("SpaceObjectDescription");
  // Every new description refuses its link.
  VORSpecFaults::FailWrites(nullptr, "VolumeDescription");
  EXPECT_EQ(E_UNEXPECTED, clipping->AddSpaceObjectLink(NewLink(), index));
  VORSpecFaults::Clear();
  // The failed call answers 0 and does not leave the index of the link added before.
  EXPECT_EQ(0, index);
  EXPECT_EQ((std::vector<std::string>{"SpaceObjectDescription"}), VolumeMembers());
  EXPECT_EQ(before, FeatureCount("SpaceObjectDescription"));
  EXPECT_TRUE(notices.empty());
}

TEST_F(Clipping3DFeatureTest, ASpaceObjectWhoseLinkNoLongerResolvesIsReportedAndKept) {
  int index = 0;
  ASSERT_EQ(S_OK, clipping->AddSpaceObjectLink(NewLink(), index));
  // The root reference goes: the descriptor no longer checks.
  designated.clear();
  Observe();
  VORBaseUnknown_var object;
  EXPECT_EQ(-10201, clipping->GetSpaceObjectLink(1, object));
  EXPECT_FALSE(object);
  EXPECT_EQ(-10201, clipping->GetSpaceObjectLinkStatus(1));
  // The removal answers -10200, whereas the two reads above answer -10201 for the same broken
  // link. The description stays listed and no notice goes out.
  EXPECT_EQ(-10200, clipping->RemoveSpaceObjectLink(1));
  EXPECT_EQ(1, clipping->GetSpaceObjectLinkCount());
  EXPECT_TRUE(notices.empty());
  // Removing them all still takes it out.
  EXPECT_EQ(S_OK, clipping->RemoveAllSpaceObjectLink());
  EXPECT_EQ(0, clipping->GetSpaceObjectLinkCount());
}

TEST_F(Clipping3DFeatureTest, IsolationCutsTheLinksAndKeepsTheResults) {
  int index = 0;
  ASSERT_EQ(S_OK, clipping->AddSpaceObjectLink(NewLink(), index));
  VORBaseUnknown_var held;
  ASSERT_EQ(S_OK, Adapter()->GetSpaceObjectDescription(1, held));
  // This handle to the description is kept across the isolation, so that its results can be
  // counted before and after.
  VORIMel3DClippingSpaceObjectDescription_var description(held);
  ASSERT_EQ(S_OK, description->CreateVolumeResult(index));
  EXPECT_EQ(S_FALSE, Adapter()->IsIsolatedFromVolumeLink());
  // A new sag makes the linked volumes mesh again.
  ASSERT_EQ(S_OK, clipping->SetSAG3D(0.2));
  // The result made at the old sag is dropped, because the volume can be meshed anew through its
  // link.
  EXPECT_EQ(0, description->GetVolumeResultCount());

  ASSERT_EQ(S_OK, description->CreateVolumeResult(index));
  VORListValVORBaseUnknown_var isolated;
  ASSERT_EQ(S_OK, VORIIsolate_var(Feature())->Isolate(&isolated));
  ASSERT_EQ(1, isolated.Size());
  EXPECT_TRUE(isolated[1]->IsEqual(Feature()));
  EXPECT_EQ(S_OK, Adapter()->IsIsolatedFromVolumeLink());
  ASSERT_EQ(S_OK, clipping->SetSAG3D(0.3));
  // After the isolation there is no link to mesh from again, so a new sag must keep the existing
  // result: dropping it would lose the volume for good.
  EXPECT_EQ(1, description->GetVolumeResultCount());
}

TEST_F(Clipping3DFeatureTest, ARefusedBoxCreatesNoDescriptionAndAnAcceptedOneOnlyOne) {
  Observe();
  // This point lies in the plane z = 0 together with the other three, so the box would have no
  // volume and is refused.
  VORMathPoint flat(1, 1, 0);
  EXPECT_EQ(-10220, Adapter()->SetBoxObject(kO, kX, kY, flat, VORIMel3DBoxClipping::ClosedBox));
  EXPECT_EQ(-10220, Adapter()->SetBoxObject(kO, kX, kY, flat, VORIMel3DBoxClipping::ClosedBox));
  VORBaseUnknown_var description;
  // The feature exists by now, but it must hold no box description: the points have to be checked
  // before one is created.
  EXPECT_EQ(S_FALSE, VORIMel3DBoxClippingPrivate_var(Feature())->GetBoxObjectDescription(description));
  EXPECT_EQ(0, VORMelAttrAccessToolbox::GetListSize(Feature(), "BoxDescriptionList"));
  EXPECT_TRUE(notices.empty());

  // The second round sets the same box again. It reuses the description, yet it is told like the
  // first, hence two notices of kind 8.
  for (int round = 0; round < 2; ++round)
    EXPECT_EQ(S_OK, Adapter()->SetBoxObject(kO, kX, kY, kZ, VORIMel3DBoxClipping::TwoPlanes));
  EXPECT_EQ(1, VORMelAttrAccessToolbox::GetListSize(Feature(), "BoxDescriptionList"));
  EXPECT_EQ(1, FeatureCount("BoxObjectDescription"));
  EXPECT_EQ((std::vector<int>{8, 8}), Kinds());
  VORMathPoint p[4];
  VORIMel3DBoxClipping::VORMel3DBoxClippingType type = VORIMel3DBoxClipping::ClosedBox;
  ASSERT_EQ(S_OK, Adapter()->GetBoxObject(p[0], p[1], p[2], p[3], type));
  EXPECT_EQ(0.0, p[3].DistanceTo(kZ));
  EXPECT_EQ(VORIMel3DBoxClipping::TwoPlanes, type);
}

TEST_F(Clipping3DFeatureTest, AForeignFirstBoxMemberIsNotCoveredOverByASecondBox) {
  ASSERT_EQ(S_OK, clipping->SetClipINorOUT(true));
  VORBaseUnknown_var foreign = AppendBreakout();
  // Puts a breakout where the box description is expected, as the first member of the box list.
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::SetSpecObject(Feature(), "BoxDescriptionList", foreign));
  // The call has to fail here. Appending a real box behind the foreign member would leave a list
  // whose first member is still no box.
  EXPECT_EQ(E_UNEXPECTED, Adapter()->SetBoxObject(kO, kX, kY, kZ, VORIMel3DBoxClipping::ClosedBox));
  EXPECT_EQ(1, VORMelAttrAccessToolbox::GetListSize(Feature(), "BoxDescriptionList"));
}

TEST_F(Clipping3DFeatureTest, BoxActivationIsRefusedWhileTheViewClipsByRectangle) {
  ASSERT_EQ(S_OK, Adapter()->SetBoxObject(kO, kX, kY, kZ, VORIMel3DBoxClipping::ClosedBox));
  Observe();
  VORIPlxClipping_var viewClipping(view);
  // The refusal depends on the mode set next; once the mode is None, the box can be activated
  // although the rectangle was set.
  ASSERT_EQ(S_OK, viewClipping->SetClipRectangle(-1, 1, -1, 1));
  ASSERT_EQ(S_OK, viewClipping->SetClipProfileMode(VORIPlxClipping::Rectangle));
  EXPECT_EQ(-10221, Adapter()->SetBoxActivation(true));
  ASSERT_EQ(S_OK, viewClipping->SetClipProfileMode(VORIPlxClipping::None));
  EXPECT_EQ(S_OK, Adapter()->SetBoxActivation(true));
  EXPECT_EQ(S_OK, Adapter()->SetBoxActivation(true));  // unchanged: no notice
  EXPECT_TRUE(Adapter()->GetBoxActivation());
  // One notice for three calls: neither the refused activation nor the repeated one is told.
  EXPECT_EQ((std::vector<int>{8}), Kinds());
}

TEST_F(Clipping3DFeatureTest, AFeatureTheMasterCannotHoldDoesNotStayBehind) {
  // The feature can be created, but the view cannot store the reference to it. It then has to be
  // removed from the document again.
  VORSpecFaults::FailWrites(view, "Clipping3D");
  EXPECT_EQ(E_UNEXPECTED, clipping->SetActivation(true));
  VORSpecFaults::Clear();
  EXPECT_FALSE(Feature());
  EXPECT_EQ(0, FeatureCount("Clipping3DInfo"));
}

TEST_F(Clipping3DFeatureTest, ACreatedBreakoutIsWholeOrNotAtAll) {
  VORIMelBreakoutClippingManager_var host(view);
  // The list below holds pointers to these points, so the array has to live as long as triangle is
  // used.
  VORMathPoint2D points[3] = {{0, 0}, {1, 0}, {0, 1}};
  VORListPtrVORMathPoint2D triangle;
  for (VORMathPoint2D& point : points) triangle.Append(&point);
  VORMathPlane plane(VORMathPoint(0, 0, 2), VORMathVector(1, 0, 0), VORMathVector(0, 1, 0));
  // Not allowed by the host: not even the feature is created.
  VORHost3DClippingView::Of(view)->SetBreakoutAllowed(false);
  EXPECT_FALSE(host->CreateBreakout(plane, triangle));
  EXPECT_FALSE(Feature());
  VORHost3DClippingView::Of(view)->SetBreakoutAllowed(true);
  ASSERT_EQ(S_OK, clipping->SetClipINorOUT(true));
  Observe();
  // A step after the breakout is listed fails: nothing stays behind. The plane it took was told; the last
  // notice tells that the breakouts are back as they were.
  VORSpecFaults::FailWrites(nullptr, "PolygonDef");
  // The plane is taken before the profile, so this failure comes when the breakout is already
  // listed and partly filled.
  EXPECT_FALSE(host->CreateBreakout(plane, triangle));
  VORSpecFaults::Clear();
  EXPECT_EQ(std::vector<std::string>{}, VolumeMembers());
  EXPECT_EQ(0, FeatureCount("BreakOutDescription"));
  EXPECT_EQ(0, FeatureCount("VolumeResult"));
  EXPECT_EQ((std::vector<int>{9, 9}), Kinds());
  notices.clear();
  // A whole breakout: listed, active, with its plane, profile and own volume result, and told once.
  VORIMelBreakoutDescription_var made = host->CreateBreakout(plane, triangle);
  ASSERT_TRUE(made);
  EXPECT_EQ((std::vector<std::string>{"BreakOutDescription"}), VolumeMembers());
  bool active = false;
  EXPECT_EQ(S_OK, made->GetActive(active));
  EXPECT_TRUE(active);
  VORMathPlane stored;
  EXPECT_EQ(S_OK, made->GetPolygonDefPlane(stored));
  EXPECT_EQ(0.0, stored.GetOrigin().DistanceTo(plane.GetOrigin()));
  VORListPtrVORMathPoint2D profile;
  EXPECT_EQ(S_OK, made->GetPolygonDef(profile));
  EXPECT_EQ(3, profile.Size());
  // The points handed out belong to the caller and are deleted here. Those in triangle are on the
  // stack and must not be.
  for (int i = 1; i <= profile.Size(); ++i) delete profile[i];
  VORBaseUnknown_var result;
  ASSERT_EQ(S_OK, VORMelAttrAccessToolbox::GetSpecObject(made, "BreakoutVolumeResult", result));
  VORBaseUnknown_var owner;
  // Attach takes over the reference that GetFather returns; a plain assignment would add another
  // one and leak it.
  owner.Attach(VORISpecObject_var(result)->GetFather());
  EXPECT_TRUE(owner && owner->IsEqual(made));
  // The plane, the profile and the activation are told as the breakout takes them, then the creation.
  EXPECT_EQ((std::vector<int>{9, 9, 9, 9}), Kinds());
  VORListValVORBaseUnknown_var breakouts;
  EXPECT_EQ(S_OK, Adapter()->GetBreakoutDescriptions(breakouts));
  EXPECT_EQ(1, breakouts.Size());
  // While the 3D clipping is active a new breakout is made but stays inactive.
  ASSERT_EQ(S_OK, made->SetActive(false));
  ASSERT_EQ(S_OK, clipping->SetActivation(true));
  VORIMelBreakoutDescription_var inactive = host->CreateBreakout(plane, triangle);
  ASSERT_TRUE(inactive);
  EXPECT_EQ(S_OK, inactive->GetActive(active));
  EXPECT_FALSE(active);
  EXPECT_EQ(2, FeatureCount("BreakOutDescription"));
}

TEST_F(Clipping3DFeatureTest, UnknownBreakoutsChangeNothingAndUnreadableListsFail) {
  ASSERT_EQ(S_OK, clipping->SetClipINorOUT(true));
  Observe();
  // A breakout the list does not hold: nothing removed, nothing sent.
  AppendBreakout();
  // Another breakout is listed at this point, so the removal has to compare the objects
  // themselves: going by type would remove the wrong one.
  EXPECT_EQ(S_FALSE, VORIMelBreakoutClippingManager_var(view)->RemoveBreakout(VORIMelBreakoutDescription_var(NewBreakout())));
  EXPECT_EQ(E_UNEXPECTED, VORIMelBreakoutClippingManager_var(view)->RemoveBreakout(nullptr));
  EXPECT_EQ((std::vector<std::string>{"BreakOutDescription"}), VolumeMembers());
  EXPECT_TRUE(notices.empty());
  EXPECT_EQ(S_OK, VORIMelBreakoutModificationSender_var(view)->FireBreakoutModifEvent());
  EXPECT_EQ((std::vector<int>{9}), Kinds());
  // A list that cannot be read is passed on, never answered as no breakouts.
  VORListValVORBaseUnknown_var breakouts;
  VORSpecFaults::FailReads(Feature(), "VolumeDescriptionList");
  EXPECT_EQ(E_UNEXPECTED, Adapter()->GetBreakoutDescriptions(breakouts));
  // A caller that looks only at the list would see no breakouts, so the return code is what tells
  // the failure apart.
  EXPECT_EQ(0, breakouts.Size());
  VORSpecFaults::Clear();
  // The feature itself cannot tell whether breakouts are allowed.
  log.Clear();
  EXPECT_FALSE(VORIMelBreakoutClippingManager_var(Feature())->IsBreakoutAllowed());
  EXPECT_TRUE(log.Saw("MUST NOT BE USED HERE"));
}

TEST_F(Clipping3DFeatureTest, ANoticeOfAnUnknownKindFails) {
  // The observer knows the kinds 1 to 9, so 10 is the first one beyond them.
  VORMel3DClippingNotification notification(10, 0, 0, 0, view);
  observer = VORTest3DClippingObserver::Create("O", &notices);
  EXPECT_EQ(E_FAIL, notification.Invoke(observer));
  EXPECT_TRUE(log.Saw("Unknown case"));
  // The three different numbers 1, 2 and 3 would show up a swapped argument on the way to the
  // observer.
  VORMel3DClippingNotification known(7, 1, 2, 3, view);
  EXPECT_EQ(S_OK, known.Invoke(observer));
  EXPECT_EQ((std::vector<VORTestNotice>{{7, 1, 2, 3, "O"}}), notices);
}

}  // namespace
