// Containers: they hold their features, Close deletes all of them (cycles included) through their life cycle,
// and VORIsContainerBeingClosed tells a deletion of the close from any other.
#include <algorithm>

#include "LifeCycleObject.h"
#include "VORFeatureTest.h"
#include "VORIAlias.h"
#include "VORMelProtectedServices.h"
#include "VOROsmSUHandler.h"
#include "VORTestDeleteListener.h"
#include "VORTestSpecialLifeCycle.h"

// Closes containers in different states and watches their features through weak references, delete
// listeners and counts. The listeners run code in the middle of a close or deletion, which is how
// the tests ask for the closing state and try forbidden calls at that moment. A container holds
// its features, so a test that wants to see them destroyed must first let go of its own handles.
class ContainerTest : public VORFeatureTest {
 protected:
  static HRESULT Refer(VORBaseUnknown* iHolder, const char* iName, VORBaseUnknown* iTarget) {
    // Position 0 appends when the attribute is a list; the same call also sets a single reference
    // such as Single.
    return VORISpecAttrAccess_var(iHolder)->SetSpecObject(Key(iHolder, iName), iTarget, 0);
  }
};

TEST_F(ContainerTest, CloseDeletesEveryFeatureCyclesIncluded) {
  std::vector<VORBaseUnknown_WR> watched;
  {
    VORBaseUnknown_var a = Make("TestOwner"), b = Make("TestOwner"), c = Make("TestFilter"), self = Make("TestOwner");
    ASSERT_EQ(S_OK, Refer(a, "Refs", b));
    ASSERT_EQ(S_OK, Refer(b, "Refs", a));
    ASSERT_EQ(S_OK, Refer(b, "Children", c));
    ASSERT_EQ(S_OK, Refer(c, "ObjectFilterList", a));
    ASSERT_EQ(S_OK, Refer(self, "Single", self));
    ASSERT_EQ(S_OK, Refer(self, "Refs", self));
    // Weak references do not keep the features alive, so after this block only the container and
    // the features themselves hold them.
    for (VORBaseUnknown* f : {a._raw(), b._raw(), c._raw(), self._raw()}) watched.emplace_back(f);
  }
  EXPECT_EQ(4, container->FeatureCount());
  EXPECT_EQ(S_OK, container->Close());
  EXPECT_EQ(0, container->FeatureCount());
  // a and b refer to each other and self refers to itself, so they would stay alive if Close only
  // dropped the container's hold and left the references in place.
  for (const VORBaseUnknown_WR& feature : watched) EXPECT_FALSE(feature.IsAlive());
  EXPECT_EQ(S_FALSE, container->Close());
}

TEST_F(ContainerTest, AHandleKeptAcrossTheCloseSeesADeletedFeature) {
  VORBaseUnknown_var kept = Make("TestOwner");
  VORBaseUnknown_var other = Make("TestOwner");
  ASSERT_EQ(S_OK, Refer(kept, "Refs", other));
  VORISpecAttrKey_var refs = Key(kept, "Refs");
  VORBaseUnknown_WR otherAlive(other);
  other = nullptr;
  ASSERT_EQ(S_OK, container->Close());
  EXPECT_TRUE(kept.IsNull());
  // The kept handle still gives an access to call, but the list has gone with the attributes, so
  // its size is 0.
  EXPECT_EQ(0, VORISpecAttrAccess_var(kept)->GetListSize(refs));
  // kept still exists as an object here, yet it no longer holds other.
  EXPECT_FALSE(otherAlive.IsAlive());
}

TEST_F(ContainerTest, CloseGoesThroughEachLifeCycleNewestFirst) {
  VORTestDeleteListener* listener = new VORTestDeleteListener;
  VORBaseUnknown_var hold;
  // hold owns the listener, and the plain pointer beside it stays valid only as long as hold does.
  hold.Attach(listener);
  VORBaseUnknown_var features[] = {Make("TestOwner"), Make("TestSpecial"), Make("TestLeaf")};
  for (VORBaseUnknown* f : features) listener->Subscribe(f);
  std::vector<HRESULT> closing;
  // Each deletion adds two answers, one asked through the feature and one through the container,
  // so three features give the six S_OK expected below.
  listener->during = [&](VORBaseUnknown* iPublisher, int) {
    closing.push_back(VORIsContainerBeingClosed(iPublisher));
    closing.push_back(VORIsContainerBeingClosed(container));
  };
  // These counters are static and outlast a test, so they are set before the close.
  VORTestSpecialLifeCycle::removals = 0;
  VORTestSpecialLifeCycle::lastForCloseContext = -1;
  ASSERT_EQ(S_OK, container->Close());
  ASSERT_EQ(3u, listener->heard.size());
  // The newest goes first: i = 0 expects features[2], the TestLeaf, and i = 2 expects features[0].
  for (int i = 0; i < 3; ++i) EXPECT_EQ(features[2 - i]->GetImpl(), listener->heard[i].publisher);
  EXPECT_EQ(std::vector<HRESULT>(6, S_OK), closing);
  // Two of the three features go through this life cycle: TestSpecial, and TestLeaf, which derives
  // from it.
  EXPECT_EQ(2, VORTestSpecialLifeCycle::removals);
  EXPECT_EQ(1, VORTestSpecialLifeCycle::lastForCloseContext);
  EXPECT_EQ(S_FALSE, VORIsContainerBeingClosed(container));
}

TEST_F(ContainerTest, AnOrdinaryDeletionIsNoClose) {
  VORTestDeleteListener* listener = new VORTestDeleteListener;
  VORBaseUnknown_var hold;
  hold.Attach(listener);
  VORBaseUnknown_var feature = Make("TestOwner");
  listener->Subscribe(feature);
  // Starts with a code that is not expected, so a callback that never ran is not mistaken for
  // S_FALSE.
  HRESULT seen = E_UNEXPECTED;
  listener->during = [&](VORBaseUnknown* iPublisher, int) { seen = VORIsContainerBeingClosed(iPublisher); };
  EXPECT_EQ(S_FALSE, VORIsContainerBeingClosed(feature));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(feature));
  EXPECT_EQ(S_FALSE, seen);
  // A deleted feature has no container any more.
  EXPECT_EQ(E_FAIL, VORIsContainerBeingClosed(feature));
  EXPECT_EQ(E_FAIL, VORIsContainerBeingClosed(nullptr));
  // A key is an object but belongs to no container, so it gets an error instead of S_FALSE.
  EXPECT_EQ(E_FAIL, VORIsContainerBeingClosed(Key(Make("TestOwner"), "Count")));
}

TEST_F(ContainerTest, NothingIsMadeInAClosingOrClosedContainer) {
  VORTestDeleteListener* listener = new VORTestDeleteListener;
  VORBaseUnknown_var hold;
  hold.Attach(listener);
  // One feature is needed, since closing an empty container would send no delete event and the
  // callback would never run.
  listener->Subscribe(Make("TestOwner"));
  HRESULT made = S_OK, closedAgain = S_OK;
  listener->during = [&](VORBaseUnknown*, int) {
    VORBaseUnknown_var late;
    made = VOROsmSUHandler("TestOwner", "", kCatalog).Instanciate(late, container, "late");
    closedAgain = container->Close();
  };
  ASSERT_EQ(S_OK, container->Close());
  EXPECT_EQ(E_FAIL, made);
  // A Close inside a running Close is an error, whereas closing again after it has finished gives
  // S_FALSE.
  EXPECT_EQ(E_FAIL, closedAgain);
  VORBaseUnknown_var after;
  EXPECT_EQ(E_FAIL, VOROsmSUHandler("TestOwner", "", kCatalog).Instanciate(after, container, ""));
  EXPECT_FALSE(after);
  EXPECT_EQ(0, container->FeatureCount());
}

TEST_F(ContainerTest, AFeatureLeavesFromAnywhereInTheList) {
  std::vector<VORBaseUnknown_var> features;
  for (int i = 0; i < 1000; ++i) features.push_back(Make("TestOwner", std::to_string(i).c_str()));
  // Takes the first, a middle and the last feature, then 1 and 998, which by that time are the
  // first and the last.
  for (int i : {0, 500, 999, 1, 998}) ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(features[i]));
  EXPECT_EQ(995, container->FeatureCount());
  VORListValVORBaseUnknown_var listed;
  ASSERT_EQ(S_OK, container->ListFeatures(listed));
  ASSERT_EQ(995, listed.Size());
  // With 0 and 1 gone, position p holds features[p + 1], up to features[499] at position 498. The
  // gap at 500 shifts the rest by one more: position 499 holds 501 and position 995 holds 997.
  EXPECT_TRUE(listed[1].IsEqual(features[2]));
  EXPECT_TRUE(listed[498].IsEqual(features[499]));
  EXPECT_TRUE(listed[499].IsEqual(features[501]));
  EXPECT_TRUE(listed[995].IsEqual(features[997]));
  VORIContainer_var home;
  home.Attach(VORISpecObject_var(features[2])->GetFeatContainer());
  EXPECT_TRUE(home.IsEqual(container));
}

TEST_F(ContainerTest, AContainerReleasedWithoutCloseTakesItsFeaturesAlong) {
  VORBaseUnknown_WR feature;
  {
    VORIContainer_var released = VORSpecContainerFactory::Create("released");
    VORBaseUnknown_var made;
    ASSERT_EQ(S_OK, VOROsmSUHandler("TestOwner", "", kCatalog).Instanciate(made, released, ""));
    // The feature holds itself, so it can only die if releasing the container also clears its
    // references.
    ASSERT_EQ(S_OK, Refer(made, "Refs", made));
    feature = made;
  }
  EXPECT_FALSE(feature.IsAlive());
}

TEST_F(ContainerTest, AContainersLateTypeGivesItExtensions) {
  VORIContainer_var typed = VORSpecContainerFactory::Create("typed", "TestContainerType");
  VORIAlias_var alias(typed);
  ASSERT_TRUE(alias);
  EXPECT_EQ("Special:", alias->GetAlias().Std());
  // The plain container has no such extension, so the alias above comes from the late type.
  EXPECT_FALSE(VORIAlias_var(container));
  typed->Close();
}
