// Deleting a feature: the delete event first, then the feature leaves every list and reference that holds it and
// its container, loses its attributes, and every handle on it, or on its extensions, answers IsNull.
#include "LifeCycleObject.h"
#include "VORFeatureTest.h"
#include "VORIAlias.h"
#include "VORMelProtectedServices.h"
#include "VORTestDeleteListener.h"

// Deletes features that others refer to and checks what is left in the holders, the container and
// the handles. SetUp builds the web of references that the counts below rest on: four features in
// the container, with target held by first and second. A derived fixture adds a delete listener,
// whose callback looks at the features, or changes them, while DeleteSpec is still running.
class DeleteTest : public VORFeatureTest {
 protected:
  void SetUp() override {
    VORFeatureTest::SetUp();
    first = Make("TestOwner", "first");
    second = Make("TestFilter", "second");
    target = Make("TestOwner", "target");
    keep = Make("TestOwner", "keep");
    VORISpecAttrAccess_var a(first), b(second);
    // target sits twice in one list, once in another feature's lists, and in a single reference.
    for (VORBaseUnknown* f : {keep._raw(), target._raw(), keep._raw(), target._raw()})
      ASSERT_EQ(S_OK, a->SetSpecObject(Key(first, "Refs"), f, 0));
    ASSERT_EQ(S_OK, a->SetSpecObject(Key(first, "Single"), target));
    ASSERT_EQ(S_OK, b->SetSpecObject(Key(second, "ObjectFilterList"), target, 0));
    ASSERT_EQ(S_OK, b->SetSpecObject(Key(second, "ObjectFilterList"), keep, 0));
  }
  VORBaseUnknown_var first, second, target, keep;
};

TEST_F(DeleteTest, PointingObjectsAreListedOnceEachOldestFirst) {
  VORListValVORBaseUnknown_var pointing;
  ASSERT_EQ(S_OK, VORISpecAttrAccess_var(target)->ListPointingObjects(pointing));
  // first refers to target three times, twice in Refs and once in Single, but counts once. It took
  // up its reference before second did, so it comes first.
  ASSERT_EQ(2, pointing.Size());
  EXPECT_TRUE(pointing[1].IsEqual(first));
  EXPECT_TRUE(pointing[2].IsEqual(second));
}

TEST_F(DeleteTest, TheFeatureLeavesEveryHolderAndItsContainer) {
  ASSERT_EQ(4, container->FeatureCount());
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(target));
  // Refs was keep, target, keep, target. Both entries of target go, and the two of keep stay.
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{keep->GetImpl(), keep->GetImpl()}), Features(first, "Refs"));
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{keep->GetImpl()}), Features(second, "ObjectFilterList"));
  // Starts filled, so the empty handle afterwards shows that reading an unset reference clears it.
  VORBaseUnknown_var single = keep;
  EXPECT_EQ(S_FALSE, VORISpecAttrAccess_var(first)->GetSpecObject(Key(first, "Single"), single));
  EXPECT_FALSE(single);
  EXPECT_EQ(3, container->FeatureCount());
  VORListValVORBaseUnknown_var features;
  container->ListFeatures(features);
  for (int p = 1; p <= features.Size(); ++p) EXPECT_FALSE(features[p].IsEqual(target));
  // The holders are untouched otherwise.
  VORListValVORBaseUnknown_var pointing;
  ASSERT_EQ(S_OK, VORISpecAttrAccess_var(keep)->ListPointingObjects(pointing));
  // keep is still held by first and by second, so its own list of holders was not disturbed.
  EXPECT_EQ(2, pointing.Size());
}

TEST_F(DeleteTest, HandlesOnTheFeatureAndItsExtensionsTurnNull) {
  VORISpecObject_var object(target);
  VORISpecAttrAccess_var access(target);
  LifeCycleObject_var lifeCycle(target);
  VORIAlias_var alias(target);
  ASSERT_TRUE(object && access && lifeCycle && alias);
  EXPECT_FALSE(object.IsNull() || access.IsNull() || lifeCycle.IsNull() || alias.IsNull());
  // The deletion is asked for through an extension and must still reach the feature behind it, as
  // the handles below show.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(object));
  EXPECT_TRUE(target.IsNull());
  EXPECT_TRUE(object.IsNull());
  EXPECT_TRUE(access.IsNull());
  EXPECT_TRUE(lifeCycle.IsNull());
  EXPECT_TRUE(alias.IsNull());
  // The handles still hold their objects, so calls through them are possible after the deletion;
  // they answer null or E_FAIL and leave value alone.
  EXPECT_EQ(nullptr, object->GetFeatContainer());
  EXPECT_EQ(nullptr, access->GetAttrKey("Count"));
  int value = 3;
  // The key comes from keep, which has the same type, so the failure is due to the deletion and
  // not to a bad key.
  EXPECT_EQ(E_FAIL, access->GetInteger(Key(keep, "Count"), value));
  EXPECT_EQ(3, value);
  EXPECT_EQ(E_FAIL, access->SetInteger(Key(keep, "Count"), 1));
  VORListValVORBaseUnknown_var pointing;
  EXPECT_EQ(E_FAIL, access->ListPointingObjects(pointing));
  // A deleted feature is not taken into lists again.
  EXPECT_EQ(E_FAIL, VORISpecAttrAccess_var(first)->SetSpecObject(Key(first, "Refs"), target, 0));
}

TEST_F(DeleteTest, DeletingTwiceOrDeletingWhatIsNoFeatureFails) {
  EXPECT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(target));
  EXPECT_EQ(E_FAIL, VORMelProtectedServices::DeleteSpec(target));
  EXPECT_EQ(E_FAIL, VORMelProtectedServices::DeleteSpec(nullptr));
  EXPECT_EQ(E_FAIL, VORMelProtectedServices::DeleteSpec(container));
  EXPECT_EQ(E_FAIL, VORMelProtectedServices::DeleteSpec(Key(keep, "Count")));
  // Four less the one deletion that succeeded.
  EXPECT_EQ(3, container->FeatureCount());
}

TEST_F(DeleteTest, TheDeletedFeatureLetsGoOfWhatItReferred) {
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(first));
  VORListValVORBaseUnknown_var pointing;
  ASSERT_EQ(S_OK, VORISpecAttrAccess_var(target)->ListPointingObjects(pointing));
  ASSERT_EQ(1, pointing.Size());
  // A deleted holder drops out of the list, although first itself was held by no one and target
  // lives on.
  EXPECT_TRUE(pointing[1].IsEqual(second));
  VORBaseUnknown_WR gone(first);
  // This was the last handle. The object goes with it, which shows that neither the container nor
  // another feature still holds it.
  first = nullptr;
  EXPECT_FALSE(gone.IsAlive());
}

TEST_F(DeleteTest, ExternalLinksToADeletedFeatureNoLongerResolve) {
  VORISpecAttrAccess_var access(keep);
  VORISpecAttrKey_var link = Key(keep, "Link");
  ASSERT_EQ(S_OK, access->SetExternalLink(link, target));
  VORBaseUnknown_var resolved;
  ASSERT_EQ(S_OK, access->GetExternalObject(link, 0, resolved));
  EXPECT_TRUE(resolved.IsEqual(target));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(target));
  EXPECT_EQ(VOR_E_LINK_NOT_RESOLVED, access->GetExternalObject(link, 0, resolved));
  EXPECT_FALSE(resolved);
  // Deletion clears references but not external links: the link stays set and merely stops
  // resolving.
  EXPECT_EQ(1, access->HasLink(link));
  EXPECT_EQ(E_FAIL, access->SetExternalLink(link, target));
}

TEST_F(DeleteTest, TheDefaultLifeCycleDeletes) {
  LifeCycleObject_var lifeCycle(target);
  ASSERT_TRUE(lifeCycle);
  // remove is called directly here, without DeleteSpec, and must have the same effect on the
  // handles and the container.
  lifeCycle->remove();
  EXPECT_TRUE(target.IsNull());
  EXPECT_EQ(3, container->FeatureCount());
}

// Adds a listener to the web of references from DeleteTest. The plain pointer gives access to the
// listener's own members, while hold keeps it alive until the fixture ends.
class DeleteEventTest : public DeleteTest {
 protected:
  void SetUp() override {
    DeleteTest::SetUp();
    listener = new VORTestDeleteListener;
    hold.Attach(listener);
  }
  VORTestDeleteListener* listener = nullptr;
  VORBaseUnknown_var hold;
};

TEST_F(DeleteEventTest, SubscribersHearTheEventWhileTheFeatureIsWhole) {
  // Subscribe answers a callback id, and 0 means that no subscription was made.
  ASSERT_NE(0, listener->Subscribe(target));
  // The start values differ from what the event should show, so a callback that did not run fails
  // the checks.
  int countSeen = -1;
  bool nullSeen = true;
  int holdersSeen = -1;
  listener->during = [&](VORBaseUnknown* iPublisher, int) {
    nullSeen = iPublisher->IsNull();
    VORISpecAttrAccess_var access(iPublisher);
    access->GetInteger(Key(iPublisher, "Count"), countSeen);
    holdersSeen = static_cast<int>(Features(first, "Refs").size());
  };
  VORISpecAttrAccess_var(target)->SetInteger(Key(target, "Count"), 7);
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(target));
  ASSERT_EQ(1u, listener->heard.size());
  EXPECT_EQ(target->GetImpl(), listener->heard[0].publisher);
  // The event name is asked from keep, because target is already deleted at this point.
  EXPECT_EQ(VORISpecEvents_var(keep)->GetDeleteEventName(), listener->heard[0].event);
  EXPECT_FALSE(nullSeen);
  EXPECT_EQ(7, countSeen);
  // All four entries of Refs were still there during the event, so the holders are cleaned up only
  // after the subscribers have run.
  EXPECT_EQ(4, holdersSeen);
  // Deleting another feature sends nothing to this subscriber.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(keep));
  EXPECT_EQ(1u, listener->heard.size());
}

TEST_F(DeleteEventTest, ASubscriberMayRemoveItsCallbackInside) {
  VORTestDeleteListener* other = new VORTestDeleteListener;
  VORBaseUnknown_var holdOther;
  holdOther.Attach(other);
  // Subscribed through an extension: the feature is the publisher all the same.
  int id = listener->Subscribe(LifeCycleObject_var(target));
  ASSERT_NE(0, id);
  ASSERT_NE(0, other->Subscribe(target));
  listener->during = [&](VORBaseUnknown* iPublisher, int iCallbackId) {
    // The id handed to the callback is the one Subscribe returned, so a subscriber can remove
    // itself without storing it.
    RemoveCallback(listener, iPublisher, iCallbackId);
  };
  EXPECT_EQ(2, VORCallbackCount(target));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(target));
  ASSERT_EQ(1u, listener->heard.size());
  EXPECT_EQ(id, listener->heard[0].callbackId);
  // The other subscriber is still reached, although the list of callbacks changed while the event
  // was being sent.
  EXPECT_EQ(1u, other->heard.size());
  // Only the removed callback is gone; the other subscription remains even after the feature is
  // deleted.
  EXPECT_EQ(1, VORCallbackCount(target));
}

TEST_F(DeleteEventTest, DeletingAgainFromTheEventFails) {
  listener->Subscribe(target);
  // Starts as S_OK, so E_FAIL below can only come from the inner call.
  HRESULT inner = S_OK;
  listener->during = [&](VORBaseUnknown* iPublisher, int) { inner = VORMelProtectedServices::DeleteSpec(iPublisher); };
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(target));
  EXPECT_EQ(E_FAIL, inner);
  // The refused inner deletion sends no second event, which would otherwise call this callback
  // again.
  EXPECT_EQ(1u, listener->heard.size());
}

TEST_F(DeleteEventTest, ASubscriberMayDeleteAHolderInside) {
  listener->Subscribe(target);
  // first holds target in Refs and in Single, so the holders of target change while its own
  // deletion is under way.
  listener->during = [&](VORBaseUnknown*, int) { EXPECT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(first)); };
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(target));
  EXPECT_TRUE(first.IsNull());
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{keep->GetImpl()}), Features(second, "ObjectFilterList"));
  // first and target are gone, which leaves second and keep.
  EXPECT_EQ(2, container->FeatureCount());
}
