// Aggregation: what a feature's aggregating attributes hold is its own. It is deleted with the feature, and when an
// aggregating attribute lets it go, unless another aggregating attribute still holds it; plain references own
// nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "VORFeatureTest.h"
#include "VORMelProtectedServices.h"
#include "VORTestDeleteListener.h"
#include "VORTestSpecialLifeCycle.h"

// Features made by Heard are subscribed to the listener, and tests compare the order in which
// their names were heard. Names are keyed by implementation pointer, since the features themselves
// are gone when the order is read.
class AggregationTest : public VORFeatureTest {
 protected:
  void SetUp() override {
    VORFeatureTest::SetUp();
    listener = new VORTestDeleteListener;
    // The handle keeps the listener alive; the raw pointer beside it serves to reach the
    // listener's own members and is valid as long as the handle holds it.
    hold.Attach(listener);
  }
  // A new feature, heard by the listener when deleted.
  VORBaseUnknown_var Heard(const char* iName) {
    VORBaseUnknown_var feature = Make("TestOwner", iName);
    EXPECT_NE(0, listener->Subscribe(feature));
    return feature;
  }
  // The names of the features whose delete event was heard, in order.
  std::vector<std::string> HeardNames() const {
    std::vector<std::string> names;
    // The lookup throws for a feature without a name, so a test has to call Name for each heard
    // feature while that feature is still alive.
    for (const auto& heard : listener->heard) names.push_back(named.at(heard.publisher));
    return names;
  }
  void Name(const VORBaseUnknown_var& iFeature, const std::string& iName) { named[iFeature->GetImpl()] = iName; }

  VORTestDeleteListener* listener = nullptr;
  VORBaseUnknown_var hold;
  std::map<const VORBaseUnknown*, std::string> named;
};

TEST_F(AggregationTest, DeletingAFatherDeletesWhatItAggregatesEachEventOnceFatherFirst) {
  VORBaseUnknown_var owner = Heard("owner"), a = Heard("a"), b = Heard("b"), c = Heard("c"), plain = Heard("plain");
  for (auto* f : {&owner, &a, &b, &c, &plain}) Name(*f, VORISpecObject_var(*f)->GetName().Std());
  ASSERT_EQ(S_OK, Refer(owner, "Children", a));
  ASSERT_EQ(S_OK, Refer(owner, "Children", b));
  ASSERT_EQ(S_OK, Refer(owner, "Children", a));  // held twice, deleted once
  ASSERT_EQ(S_OK, Refer(a, "Children", c));
  ASSERT_EQ(S_OK, Refer(owner, "Refs", plain));
  // c points back at the owner through a plain reference, which neither protects the owner nor
  // leads to a second deletion.
  ASSERT_EQ(S_OK, Refer(c, "Single", owner));
  // Every event finds the father whole and still holding what is deleted after it.
  std::vector<int> childrenSeen;
  listener->during = [&](VORBaseUnknown* iPublisher, int) {
    EXPECT_FALSE(owner->IsNull()) << named[iPublisher->GetImpl()];
    childrenSeen.push_back(static_cast<int>(Features(owner, "Children").size()));
  };
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(owner));
  // The father first; then from the newest entry back, each with what it aggregates before the next.
  EXPECT_EQ((std::vector<std::string>{"owner", "a", "c", "b"}), HeardNames());
  // The owner, a and c are heard with all 3 entries in place. Once a is gone both its entries are
  // out, and b finds only itself in the list: 1.
  EXPECT_EQ((std::vector<int>{3, 3, 3, 1}), childrenSeen);
  // The callback refers to locals of this test, so it is taken off before they end.
  listener->during = nullptr;
  for (auto* f : {&owner, &a, &b, &c}) EXPECT_TRUE(f->IsNull());
  EXPECT_FALSE(plain.IsNull());
  EXPECT_EQ(1, container->FeatureCount());
}

TEST_F(AggregationTest, AFeatureAnotherAggregateHoldsSurvivesUntilTheLastGoes) {
  VORBaseUnknown_var first = Heard("first"), second = Heard("second"), shared = Heard("shared");
  ASSERT_EQ(S_OK, Refer(first, "Children", shared));
  ASSERT_EQ(S_OK, Refer(second, "Children", shared));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(first));
  EXPECT_FALSE(shared.IsNull());
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{shared->GetImpl()}), Features(second, "Children"));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(second));
  EXPECT_TRUE(shared.IsNull());
  EXPECT_EQ(0, container->FeatureCount());
}

TEST_F(AggregationTest, TwoFathersDeletedTogetherTakeWhatTheyShare) {
  VORBaseUnknown_var top = Heard("top"), left = Heard("left"), right = Heard("right"), shared = Heard("shared");
  for (auto* f : {&top, &left, &right, &shared}) Name(*f, VORISpecObject_var(*f)->GetName().Std());
  ASSERT_EQ(S_OK, Refer(top, "Children", left));
  ASSERT_EQ(S_OK, Refer(top, "Children", right));
  ASSERT_EQ(S_OK, Refer(left, "Children", shared));
  ASSERT_EQ(S_OK, Refer(right, "Children", shared));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(top));
  // right is the newer entry and goes first, but shared is then still aggregated by left; it
  // follows after left, its last holder.
  EXPECT_EQ((std::vector<std::string>{"top", "right", "left", "shared"}), HeardNames());
  EXPECT_EQ(0, container->FeatureCount());
}

TEST_F(AggregationTest, AnAggregateCycleIsDeletedOnce) {
  VORBaseUnknown_var a = Heard("a"), b = Heard("b");
  ASSERT_EQ(S_OK, Refer(a, "Children", b));
  ASSERT_EQ(S_OK, Refer(b, "Children", a));
  ASSERT_EQ(S_OK, Refer(a, "Children", a));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(a));
  // Two features, two events: neither the way back from b to a nor the hold of a on itself leads
  // to another deletion.
  EXPECT_EQ(2u, listener->heard.size());
  EXPECT_EQ(0, container->FeatureCount());
}

TEST_F(AggregationTest, ASubscriberMayDeleteWhatIsAboutToGoWithTheFather) {
  VORBaseUnknown_var owner = Heard("owner"), child = Heard("child"), other = Heard("other");
  ASSERT_EQ(S_OK, Refer(owner, "Children", child));
  ASSERT_EQ(S_OK, Refer(owner, "Children", other));
  listener->during = [&](VORBaseUnknown* iPublisher, int) {
    // The callback also runs for the events of child and other; without this condition it would
    // ask for the deletion of child again during those.
    if (iPublisher->GetImpl() == owner->GetImpl()) {
      EXPECT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(child));
    }
  };
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(owner));
  listener->during = nullptr;
  // owner, child and other are heard once each: child, deleted during the owner's event, is not
  // heard again when its father's deletion goes on.
  EXPECT_EQ(3u, listener->heard.size());
  EXPECT_EQ(0, container->FeatureCount());
}

TEST_F(AggregationTest, ALongChainIsDeletedWithoutACallPerLevel) {
  const int length = 100000;
  VORBaseUnknown_var last;
  VORBaseUnknown_var head = MakeChain(length, last);
  ASSERT_TRUE(head);
  ASSERT_EQ(length, container->FeatureCount());
  // One nested call per level would need 100000 stack frames here and could exhaust the stack.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(head));
  EXPECT_TRUE(last.IsNull());
  EXPECT_EQ(0, container->FeatureCount());
}

namespace {
struct LetGoCase {
  const char* what;
  const char* attribute;
  // It gets the access of the owner, the key of the attribute named above and a spare feature,
  // which only the replacing case puts in.
  std::function<HRESULT(VORISpecAttrAccess*, VORISpecAttrKey*, VORBaseUnknown* iOther)> letGo;
  bool deleted;
};
}  // namespace

TEST_F(AggregationTest, AnAggregateThatLetsGoDeletesWhatNothingElseAggregates) {
  const LetGoCase cases[] = {
      {"remove at", "Children", [](auto* iA, auto* iK, auto*) { return iA->RemoveAt(iK, 1); }, true},
      {"remove all", "Children", [](auto* iA, auto* iK, auto*) { return iA->RemoveAll(iK); }, true},
      {"unset", "Children", [](auto* iA, auto* iK, auto*) { return iA->Unset(iK); }, true},
      {"replace", "Children", [](auto* iA, auto* iK, auto* iO) { return iA->SetSpecObject(iK, iO, 1); }, true},
      {"plain remove at", "Refs", [](auto* iA, auto* iK, auto*) { return iA->RemoveAt(iK, 1); }, false},
      {"plain unset", "Single", [](auto* iA, auto* iK, auto*) { return iA->Unset(iK); }, false},
  };
  for (const LetGoCase& c : cases) {
    VORBaseUnknown_var owner = Make("TestOwner"), other = Make("TestOwner");
    VORBaseUnknown_WR taken, below;
    int before = 0;
    {
      // The strong handles live in this block only. A replaced feature that a handle still holds
      // is kept, so the weak references have to watch alone when the owner lets go.
      VORBaseUnknown_var child = Make("TestOwner"), grandchild = Make("TestOwner");
      ASSERT_EQ(S_OK, Refer(owner, c.attribute, child));
      ASSERT_EQ(S_OK, Refer(child, "Children", grandchild));
      taken = VORBaseUnknown_WR(child);
      below = VORBaseUnknown_WR(grandchild);
      before = container->FeatureCount();
    }
    VORISpecAttrAccess_var access(owner);
    ASSERT_EQ(S_OK, c.letGo(access, Key(owner, c.attribute), other)) << c.what;
    // The container is not emptied between the cases, so the count is compared with the one taken
    // before. The 2 that go are the child and the grandchild; the owner and the spare feature
    // stay.
    EXPECT_EQ(c.deleted ? before - 2 : before, container->FeatureCount()) << c.what;
    EXPECT_EQ(!c.deleted, taken.IsAlive()) << c.what;
    EXPECT_EQ(!c.deleted, below.IsAlive()) << c.what;
    EXPECT_FALSE(other.IsNull()) << c.what;
  }
}

TEST_F(AggregationTest, HandlesDoNotKeepWhatARemovalLetsGo) {
  VORBaseUnknown_var owner = Make("TestOwner"), child = Heard("child");
  ASSERT_EQ(S_OK, Refer(owner, "Children", child));
  // The test still holds child through a strong handle, and that does not save it: the removal
  // deletes the feature and the handle turns null.
  ASSERT_EQ(S_OK, VORISpecAttrAccess_var(owner)->RemoveAt(Key(owner, "Children"), 1));
  EXPECT_TRUE(child.IsNull());
  EXPECT_EQ(1u, listener->heard.size());
}

TEST_F(AggregationTest, ListsRewrittenInPlaceKeepWhatTheWriterStillHolds) {
  VORBaseUnknown_var owner = Make("TestOwner"), a = Make("TestOwner"), b = Make("TestOwner"), c = Make("TestOwner");
  for (VORBaseUnknown* f : {a._raw(), b._raw(), c._raw()}) ASSERT_EQ(S_OK, Refer(owner, "Children", f));
  // A new order written position by position: each replaced feature is written back further on.
  int position = 1;
  // From a, b, c the list becomes c, b, c, then c, a, c, then c, a, b. First a and then b is in no
  // entry for a moment; the handles keep them until they are written back.
  for (VORBaseUnknown* f : {c._raw(), a._raw(), b._raw()}) ASSERT_EQ(S_OK, Refer(owner, "Children", f, position++));
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{c->GetImpl(), a->GetImpl(), b->GetImpl()}), Features(owner, "Children"));
  EXPECT_EQ(4, container->FeatureCount());
  // A feature moved within the list by insertion first never leaves it.
  VORISpecAttrAccess_var access(owner);
  ASSERT_EQ(S_OK, access->InsertSpecObject(Key(owner, "Children"), b, 1));
  // After the insertion the list is b, c, a, b, and entry 4 is the old place of b. Removing it
  // first would have deleted b, which would then have been in no entry.
  ASSERT_EQ(S_OK, access->RemoveAt(Key(owner, "Children"), 4));
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{b->GetImpl(), c->GetImpl(), a->GetImpl()}), Features(owner, "Children"));
  EXPECT_EQ(4, container->FeatureCount());
}

// What the modeler deletes on its own goes through the feature's life cycle, as a host's removal would, with the
// context of a closing container when it closes; a life cycle that keeps it does not keep it from going.
TEST_F(AggregationTest, WhatGoesWithItsFatherOrIsLetGoRunsItsOwnRemoval) {
  typedef std::vector<std::string> Names;
  const std::function<void(VORIContainer*, const VORBaseUnknown_var&)> deleted =
      [](auto*, auto& iOwner) { VORMelProtectedServices::DeleteSpec(iOwner); };
  const std::function<void(VORIContainer*, const VORBaseUnknown_var&)> letGo = [](auto*, auto& iOwner) {
    VORISpecAttrAccess_var(iOwner)->RemoveAt(Key(iOwner, "Children"), 1);
  };
  struct Case {
    const char* how;
    bool keep;
    std::function<void(VORIContainer*, const VORBaseUnknown_var&)> takeAway;
    int context;
    Names heard;
  } cases[] = {
      {"father deleted", false, deleted, 0, {"owner", "special", "below"}},
      {"let go", false, letGo, 0, {"special", "below"}},
      // The owner is the newest feature: the container's close reaches it first.
      {"container closed", false, [](auto* iContainer, auto&) { iContainer->Close(); }, 1,
       {"owner", "special", "below"}},
      {"father deleted, kept by its removal", true, deleted, 0, {"owner", "special", "below"}},
      {"let go, kept by its removal", true, letGo, 0, {"special", "below"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    container = VORSpecContainerFactory::Create("aggregation");
    listener->heard.clear();
    VORBaseUnknown_var special = Make("TestSpecial"), below = Heard("below"), owner = Heard("owner");
    EXPECT_NE(0, listener->Subscribe(special));
    Name(owner, "owner");
    Name(special, "special");
    Name(below, "below");
    ASSERT_EQ(S_OK, Refer(owner, "Children", special));
    ASSERT_EQ(S_OK, Refer(special, "Children", below));
    VORTestSpecialLifeCycle::removals = 0;
    // No case expects -1, so a context of 0 read afterwards was set by a removal that ran in this
    // case.
    VORTestSpecialLifeCycle::lastForCloseContext = -1;
    VORTestSpecialLifeCycle::keep = c.keep;
    c.takeAway(container, owner);
    // The switch is static and would reach into later tests, so it is turned off right after the
    // step that needs it.
    VORTestSpecialLifeCycle::keep = false;
    // The count is 1 with keep set as well: the removal runs once, is not tried again, and the
    // feature goes all the same.
    EXPECT_EQ(1, VORTestSpecialLifeCycle::removals);
    EXPECT_EQ(c.context, VORTestSpecialLifeCycle::lastForCloseContext);
    EXPECT_TRUE(special.IsNull());
    EXPECT_TRUE(below.IsNull());
    EXPECT_EQ(c.heard, HeardNames());
    container->Close();
  }
}

TEST_F(AggregationTest, ALongChainOfOwnRemovalsIsDeletedWithoutACallPerLevel) {
  const int length = 100000;
  VORBaseUnknown_var last;
  VORBaseUnknown_var head = MakeChain(length, last, "TestSpecial");
  ASSERT_TRUE(head);
  VORTestSpecialLifeCycle::removals = 0;
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(head));
  // The head is deleted by the call itself and not through its counted removal, which leaves the
  // 99999 features after it.
  EXPECT_EQ(length - 1, VORTestSpecialLifeCycle::removals);
  EXPECT_TRUE(last.IsNull());
  EXPECT_EQ(0, container->FeatureCount());
}
