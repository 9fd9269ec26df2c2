// SimpleClone: a new feature of the same type with a copy of every value, and a copy of what it owns (what its
// aggregating attributes hold and whose father it is), in turn, each once; the copies' aggregating entries hold the
// copies. Plain references and links point at the same objects as the original's.
#include "VORFeatureTest.h"
#include "VORMelProtectedServices.h"
#include "VOROsmCloningService.h"
#include "VORSpecFaults.h"
#include "VORTestLinkable.h"

// Checks the copies that SimpleClone makes by comparing them with their originals, counting the
// features in the container and deleting one side to see what the other keeps. CloneTest starts
// from one feature that holds a number, lists, a name, references and links, and looks at its
// values. OwnedCloneTest builds trees, chains and rings with Refer on the "Children" attribute and
// looks at which features are copied and who fathers them. The order of the Refer calls matters
// there, because the first aggregator of a feature becomes its father. The clone comes back
// through a handle, which must be empty after a failure.
class CloneTest : public VORFeatureTest {
 protected:
  void SetUp() override {
    // The override replaces the fixture's own SetUp, which therefore has to be called here, before
    // Make is used.
    VORFeatureTest::SetUp();
    original = Make("TestFilter", "original");
    target = Make("TestOwner", "target");
    linkable.Attach(new VORTestLinkable);
    VORISpecAttrAccess_var a(original);
    // 2 is not the default of 1, so a clone that merely started from its startup would be noticed.
    ASSERT_EQ(S_OK, a->SetInteger(Key(original, "FilterMode"), 2));
    // Position 0 appends: the default list 1, 1, 1, -1 becomes 1, 1, 1, -1, 7.
    ASSERT_EQ(S_OK, a->SetInteger(Key(original, "FilterValueList"), 7, 0));
    ASSERT_EQ(S_OK, a->SetString(Key(original, "Names"), "n1", 0));
    ASSERT_EQ(S_OK, a->SetSpecObject(Key(original, "ObjectFilterList"), target, 0));
    ASSERT_EQ(S_OK, a->SetSpecObject(Key(original, "Single"), original));
    ASSERT_EQ(S_OK, a->SetExternalLink(Key(original, "Link"), target));
    ASSERT_EQ(S_OK, a->SetLinkObject(Key(original, "Universal"), linkable));
  }
  VORBaseUnknown_var original, target, linkable;
};

TEST_F(CloneTest, TheCloneHoldsACopyOfEveryValue) {
  VORBaseUnknown_var clone;
  ASSERT_EQ(S_OK, VOROsmCloningService::SimpleClone(original, clone));
  ASSERT_TRUE(clone);
  EXPECT_FALSE(clone.IsEqual(original));
  VORISpecObject_var object(clone);
  EXPECT_STREQ("TestFilter", object->GetType());
  EXPECT_EQ("original", object->GetName().Std());
  VORIContainer_var home;
  home.Attach(object->GetFeatContainer());
  EXPECT_TRUE(home.IsEqual(container));
  // The three are the original, the target and the clone. The target is referred to but not owned,
  // so it must not be copied.
  EXPECT_EQ(3, container->FeatureCount());

  VORISpecAttrAccess_var c(clone);
  int mode = 0;
  EXPECT_EQ(S_OK, c->GetInteger(Key(clone, "FilterMode"), mode));
  EXPECT_EQ(2, mode);
  EXPECT_EQ((std::vector<int>{1, 1, 1, -1, 7}), Integers(clone, "FilterValueList"));
  VORUnicodeString name;
  // The name was appended to an empty list, so it stands at position 1.
  EXPECT_EQ(S_OK, c->GetString(Key(clone, "Names"), name, 1));
  EXPECT_EQ("n1", name.Std());
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{target->GetImpl()}), Features(clone, "ObjectFilterList"));
  VORBaseUnknown_var single, link, universal;
  EXPECT_EQ(S_OK, c->GetSpecObject(Key(clone, "Single"), single));
  // The original refers to itself here. As a plain reference it is copied unchanged, so the clone
  // points at the original and not at itself.
  EXPECT_TRUE(single.IsEqual(original));
  EXPECT_EQ(S_OK, c->GetExternalObject(Key(clone, "Link"), 0, link));
  EXPECT_TRUE(link.IsEqual(target));
  EXPECT_EQ(S_OK, c->GetLinkObject(Key(clone, "Universal"), universal));
  EXPECT_TRUE(universal.IsEqual(linkable));
}

TEST_F(CloneTest, TheCloneIsIndependentAndKnownAsAHolder) {
  VORBaseUnknown_var clone;
  ASSERT_EQ(S_OK, VOROsmCloningService::SimpleClone(original, clone));
  // Position 1 overwrites the first entry of the clone; the original's list must still begin with
  // 1.
  ASSERT_EQ(S_OK, VORISpecAttrAccess_var(clone)->SetInteger(Key(clone, "FilterValueList"), 9, 1));
  EXPECT_EQ((std::vector<int>{1, 1, 1, -1, 7}), Integers(original, "FilterValueList"));
  VORListValVORBaseUnknown_var pointing;
  ASSERT_EQ(S_OK, VORISpecAttrAccess_var(target)->ListPointingObjects(pointing));
  // The original and the clone each hold the target in a list and in a link, yet each is named
  // once. The assertion also guards the second entry, read next.
  ASSERT_EQ(2, pointing.Size());
  EXPECT_TRUE(pointing[2].IsEqual(clone));
  // Deleting the shared target empties both lists.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(target));
  EXPECT_TRUE(Features(original, "ObjectFilterList").empty());
  EXPECT_TRUE(Features(clone, "ObjectFilterList").empty());
}

TEST_F(CloneTest, ACloneGoesToTheContainerAskedFor) {
  VORIContainer_var elsewhere = VORSpecContainerFactory::Create("elsewhere");
  VORBaseUnknown_var clone;
  ASSERT_EQ(S_OK, VOROsmCloningService::SimpleClone(original, clone, elsewhere));
  EXPECT_EQ(1, elsewhere->FeatureCount());
  // Still the original and the target: the clone went to the other container and left no trace in
  // this one.
  EXPECT_EQ(2, container->FeatureCount());
  elsewhere->Close();
  // Closing the container ends the features in it, so the handle held here reports null without
  // having been reset.
  EXPECT_TRUE(clone.IsNull());
  // The closed container takes no more clones.
  EXPECT_EQ(E_FAIL, VOROsmCloningService::SimpleClone(original, clone, elsewhere));
  EXPECT_FALSE(clone);
}

TEST_F(CloneTest, NothingToCloneMakesNothing) {
  // The handle starts out filled, so that finding it empty shows the failed call cleared it.
  VORBaseUnknown_var clone = target;
  EXPECT_EQ(E_FAIL, VOROsmCloningService::SimpleClone(nullptr, clone));
  EXPECT_FALSE(clone);
  // The linkable object is no feature that could be cloned, and in the next call no container that
  // could take a clone.
  EXPECT_EQ(E_FAIL, VOROsmCloningService::SimpleClone(linkable, clone));
  EXPECT_EQ(E_FAIL, VOROsmCloningService::SimpleClone(original, clone, linkable));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(original));
  // The handle to the original is still held, but the feature behind it is deleted, which has to
  // count as nothing to clone.
  EXPECT_EQ(E_FAIL, VOROsmCloningService::SimpleClone(original, clone));
  EXPECT_FALSE(clone);
  EXPECT_EQ(1, container->FeatureCount());
}

class OwnedCloneTest : public VORFeatureTest {
 protected:
  // The result code is dropped, so callers test the returned handle. Position 0 serves a single
  // attribute such as "Single"; entries of a list start at 1.
  static VORBaseUnknown_var Held(VORBaseUnknown* iHolder, const char* iName, int iPosition = 0) {
    VORBaseUnknown_var held;
    VORISpecAttrAccess_var(iHolder)->GetSpecObject(Key(iHolder, iName), held, iPosition);
    return held;
  }
  VORBaseUnknown_var Clone(VORBaseUnknown* iOriginal) {
    VORBaseUnknown_var clone;
    // A fatal assertion cannot be used in a function that returns a value, so the test goes on
    // after a failure and callers check the handle.
    EXPECT_EQ(S_OK, VOROsmCloningService::SimpleClone(iOriginal, clone));
    return clone;
  }
};

TEST_F(OwnedCloneTest, WhatTheOriginalOwnsIsCopiedAndFatheredByItsCopy) {
  VORBaseUnknown_var owner = Make("TestOwner", "owner"), a = Make("TestOwner", "a"), b = Make("TestOwner", "b"),
                     c = Make("TestOwner", "c"), plain = Make("TestOwner", "plain");
  // The owner holds a and b, and a holds c. Two plain references cross this tree: from the owner
  // to plain, and from c to b.
  ASSERT_EQ(S_OK, Refer(owner, "Children", a));
  ASSERT_EQ(S_OK, Refer(owner, "Children", b));
  ASSERT_EQ(S_OK, Refer(a, "Children", c));
  ASSERT_EQ(S_OK, Refer(owner, "Refs", plain));
  ASSERT_EQ(S_OK, Refer(c, "Single", b));
  VORBaseUnknown_var clone = Clone(owner);
  ASSERT_TRUE(clone);
  // Five originals and the copies of owner, a, b and c; plain is merely referred to and gets no
  // copy.
  EXPECT_EQ(5 + 4, container->FeatureCount());
  EXPECT_FALSE(FatherOf(clone));
  VORBaseUnknown_var a2 = Held(clone, "Children", 1), b2 = Held(clone, "Children", 2);
  ASSERT_TRUE(a2 && b2);
  VORBaseUnknown_var c2 = Held(a2, "Children", 1);
  ASSERT_TRUE(c2);
  // Each copy is compared with each original, so a copy that took the place of the wrong feature
  // is found too.
  for (const VORBaseUnknown_var* copy : {&a2, &b2, &c2})
    for (const VORBaseUnknown_var* original : {&a, &b, &c}) EXPECT_FALSE(copy->IsEqual(*original));
  EXPECT_EQ("c", VORISpecObject_var(c2)->GetName().Std());
  EXPECT_TRUE(FatherOf(a2).IsEqual(clone));
  EXPECT_TRUE(FatherOf(b2).IsEqual(clone));
  EXPECT_TRUE(FatherOf(c2).IsEqual(a2));
  // Plain references stay shared, even on what was copied.
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{plain->GetImpl()}), Features(clone, "Refs"));
  EXPECT_TRUE(Held(c2, "Single").IsEqual(b));
  // The originals keep their own: each side survives the other's deletion whole.
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{a->GetImpl(), b->GetImpl()}), Features(owner, "Children"));
  EXPECT_TRUE(FatherOf(a).IsEqual(owner));
  // Deleting the owner takes a, b and c with it through ownership. Copies that still shared a
  // child with the originals would lose it here.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(owner));
  EXPECT_TRUE(a.IsNull() && b.IsNull() && c.IsNull());
  EXPECT_FALSE(a2.IsNull() || b2.IsNull() || c2.IsNull());
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{c2->GetImpl()}), Features(a2, "Children"));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(clone));
  EXPECT_TRUE(a2.IsNull() && b2.IsNull() && c2.IsNull());
  // Of the nine features four went with each owner, which leaves plain.
  EXPECT_EQ(1, container->FeatureCount());
}

TEST_F(OwnedCloneTest, ASharedOwnedFeatureIsCopiedOnceWithItsFatherOrStaysWithAFatherOutside) {
  // Within the copy: two aggregators of one feature, the first its father.
  VORBaseUnknown_var owner = Make("TestOwner"), a = Make("TestOwner"), b = Make("TestOwner"), s = Make("TestOwner");
  ASSERT_EQ(S_OK, Refer(owner, "Children", a));
  ASSERT_EQ(S_OK, Refer(owner, "Children", b));
  // The reference from a is set first and makes a the father of s; the one from b makes it a
  // second aggregator.
  ASSERT_EQ(S_OK, Refer(a, "Children", s));
  ASSERT_EQ(S_OK, Refer(b, "Children", s));
  VORBaseUnknown_var clone = Clone(owner);
  // s is reached twice, through a and through b, but counts once among the four copies.
  EXPECT_EQ(4 + 4, container->FeatureCount());
  VORBaseUnknown_var a2 = Held(clone, "Children", 1), b2 = Held(clone, "Children", 2);
  VORBaseUnknown_var s2 = Held(a2, "Children", 1);
  ASSERT_TRUE(s2);
  EXPECT_FALSE(s2.IsEqual(s));
  EXPECT_TRUE(Held(b2, "Children", 1).IsEqual(s2));
  EXPECT_TRUE(FatherOf(s2).IsEqual(a2));
  // Outside the copy: the feature's father is another, so the copy aggregates the same feature.
  VORBaseUnknown_var father = Make("TestOwner"), holder = Make("TestOwner"), shared = Make("TestOwner");
  // The order is deliberate again: father owns the shared feature, and holder aggregates it
  // without being its father.
  ASSERT_EQ(S_OK, Refer(father, "Children", shared));
  ASSERT_EQ(S_OK, Refer(holder, "Children", shared));
  const int before = container->FeatureCount();
  VORBaseUnknown_var holderCopy = Clone(holder);
  EXPECT_EQ(before + 1, container->FeatureCount());
  EXPECT_TRUE(Held(holderCopy, "Children", 1).IsEqual(shared));
  EXPECT_TRUE(FatherOf(shared).IsEqual(father));
  // The shared feature outlives its father and then holder, because holderCopy still aggregates
  // it. It goes when that last aggregator is deleted.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(father));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(holder));
  EXPECT_FALSE(shared.IsNull());
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(holderCopy));
  EXPECT_TRUE(shared.IsNull());
}

TEST_F(OwnedCloneTest, ALongChainIsCopiedWithoutACallPerLevel) {
  // At 100000 levels a copy that called itself for each child could exhaust the stack; the
  // deletion of the clone below meets the same depth.
  const int length = 100000;
  VORBaseUnknown_var last;
  VORBaseUnknown_var head = MakeChain(length, last);
  ASSERT_TRUE(head);
  VORBaseUnknown_var clone = Clone(head);
  ASSERT_TRUE(clone);
  EXPECT_EQ(2 * length, container->FeatureCount());
  VORBaseUnknown_var copy = clone;
  // From the head's copy, length - 1 steps lead to the copy of the last feature. The assertions
  // stop at the first broken link and name its position.
  for (int i = 1; i < length && copy; ++i) {
    VORBaseUnknown_var next = Held(copy, "Children", 1);
    ASSERT_TRUE(next) << i;
    ASSERT_TRUE(FatherOf(next).IsEqual(copy)) << i;
    copy = next;
  }
  EXPECT_EQ("last", VORISpecObject_var(copy)->GetName().Std());
  EXPECT_FALSE(copy.IsEqual(last));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(clone));
  // Deleting the head's copy must reach the far end of its chain and leave the original's end
  // alone.
  EXPECT_TRUE(copy.IsNull());
  EXPECT_FALSE(last.IsNull());
  EXPECT_EQ(length, container->FeatureCount());
}

TEST_F(OwnedCloneTest, ACycleBackToTheOriginalIsCopiedOnce) {
  VORBaseUnknown_var owner = Make("TestOwner"), child = Make("TestOwner");
  ASSERT_EQ(S_OK, Refer(owner, "Children", child));
  ASSERT_EQ(S_OK, Refer(child, "Single", owner));
  // An aggregating entry back to the top, which is not its father.
  ASSERT_EQ(S_OK, Refer(child, "Children", owner));
  VORBaseUnknown_var clone = Clone(owner);
  EXPECT_EQ(2 + 2, container->FeatureCount());
  VORBaseUnknown_var child2 = Held(clone, "Children", 1);
  ASSERT_TRUE(child2);
  EXPECT_FALSE(child2.IsEqual(child));
  // Both entries of child lead back to the owner, but the copy treats them differently: the plain
  // one keeps the original owner, the aggregating one is turned to the clone.
  EXPECT_TRUE(Held(child2, "Single").IsEqual(owner));
  EXPECT_TRUE(Held(child2, "Children", 1).IsEqual(clone));
  EXPECT_FALSE(FatherOf(clone));
  // The ring must not keep itself alive or be deleted twice: both copies go and the two originals
  // stay.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(clone));
  EXPECT_TRUE(child2.IsNull());
  EXPECT_EQ(2, container->FeatureCount());
}

TEST_F(OwnedCloneTest, ACopyThatCannotBeMadeLeavesNothingBehind) {
  VORBaseUnknown_var owner = Make("TestOwner"), a = Make("TestOwner"), b = Make("TestOwner");
  ASSERT_EQ(S_OK, Refer(owner, "Children", a));
  ASSERT_EQ(S_OK, Refer(a, "Children", b));
  VORSpecFaults::FailCopies(1, 2);
  // Filled beforehand with a feature that stays alive, so an empty handle afterwards shows that
  // the failure cleared it.
  VORBaseUnknown_var clone = a;
  EXPECT_EQ(E_OUTOFMEMORY, VOROsmCloningService::SimpleClone(owner, clone));
  EXPECT_FALSE(clone);
  // Copies made before the failure have to be taken out again, leaving the three originals.
  EXPECT_EQ(3, container->FeatureCount());
  VORListValVORBaseUnknown_var pointing;
  ASSERT_EQ(S_OK, VORISpecAttrAccess_var(b)->ListPointingObjects(pointing));
  // a is the one feature that points at b. A reference left over from an abandoned copy would show
  // up as a second.
  EXPECT_EQ(1, pointing.Size());
  // The fault spent, the same clone is made whole.
  EXPECT_TRUE(Clone(owner));
  EXPECT_EQ(6, container->FeatureCount());
}
