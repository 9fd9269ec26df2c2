// SimpleClone: a new feature of the same type with a copy of every value; references and links point at the same
// objects as the original's.
#include "VORFeatureTest.h"
#include "VORMelProtectedServices.h"
#include "VOROsmCloningService.h"
#include "VORTestLinkable.h"

// Clones a feature whose attributes were filled with several kinds of value, then compares clone
// and original. SetUp changes defaults, appends to lists and sets references and links, so a clone
// that merely started from the catalog defaults would be noticed. The tests then follow the clone
// through later changes, deletion of a shared target, closing of its container and refused
// arguments.
class CloneTest : public VORFeatureTest {
 protected:
  void SetUp() override {
    VORFeatureTest::SetUp();
    original = Make("TestFilter", "original");
    target = Make("TestOwner", "target");
    linkable.Attach(new VORTestLinkable);
    VORISpecAttrAccess_var a(original);
    ASSERT_EQ(S_OK, a->SetInteger(Key(original, "FilterMode"), 2));
    // Position 0 appends 7 behind the four defaults, which gives {1, 1, 1, -1, 7}. A clone that
    // appended to its own defaults instead of replacing them would have nine entries.
    ASSERT_EQ(S_OK, a->SetInteger(Key(original, "FilterValueList"), 7, 0));
    ASSERT_EQ(S_OK, a->SetString(Key(original, "Names"), "n1", 0));
    ASSERT_EQ(S_OK, a->SetSpecObject(Key(original, "ObjectFilterList"), target, 0));
    // The original refers to itself, which separates the two possible results: the clone must
    // point at the original and not at itself.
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
  // The original, the target and the clone.
  EXPECT_EQ(3, container->FeatureCount());

  VORISpecAttrAccess_var c(clone);
  int mode = 0;
  EXPECT_EQ(S_OK, c->GetInteger(Key(clone, "FilterMode"), mode));
  EXPECT_EQ(2, mode);
  EXPECT_EQ((std::vector<int>{1, 1, 1, -1, 7}), Integers(clone, "FilterValueList"));
  VORUnicodeString name;
  EXPECT_EQ(S_OK, c->GetString(Key(clone, "Names"), name, 1));
  EXPECT_EQ("n1", name.Std());
  EXPECT_EQ((std::vector<const VORBaseUnknown*>{target->GetImpl()}), Features(clone, "ObjectFilterList"));
  VORBaseUnknown_var single, link, universal;
  EXPECT_EQ(S_OK, c->GetSpecObject(Key(clone, "Single"), single));
  EXPECT_TRUE(single.IsEqual(original));
  EXPECT_EQ(S_OK, c->GetExternalObject(Key(clone, "Link"), 0, link));
  EXPECT_TRUE(link.IsEqual(target));
  EXPECT_EQ(S_OK, c->GetLinkObject(Key(clone, "Universal"), universal));
  EXPECT_TRUE(universal.IsEqual(linkable));
}

TEST_F(CloneTest, TheCloneIsIndependentAndKnownAsAHolder) {
  VORBaseUnknown_var clone;
  ASSERT_EQ(S_OK, VOROsmCloningService::SimpleClone(original, clone));
  // Position 1 overwrites the first entry in the clone; the original must still begin with 1.
  ASSERT_EQ(S_OK, VORISpecAttrAccess_var(clone)->SetInteger(Key(clone, "FilterValueList"), 9, 1));
  EXPECT_EQ((std::vector<int>{1, 1, 1, -1, 7}), Integers(original, "FilterValueList"));
  VORListValVORBaseUnknown_var pointing;
  ASSERT_EQ(S_OK, VORISpecAttrAccess_var(target)->ListPointingObjects(pointing));
  ASSERT_EQ(2, pointing.Size());
  // The clone took up its reference after the original, so it comes second in the list of holders.
  EXPECT_TRUE(pointing[2].IsEqual(clone));
  // Deleting the shared target empties both lists.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(target));
  EXPECT_TRUE(Features(original, "ObjectFilterList").empty());
  // The clone's list can only be emptied if cloning registered the clone as a holder of the
  // target, beyond copying the list entry.
  EXPECT_TRUE(Features(clone, "ObjectFilterList").empty());
}

TEST_F(CloneTest, ACloneGoesToTheContainerAskedFor) {
  VORIContainer_var elsewhere = VORSpecContainerFactory::Create("elsewhere");
  VORBaseUnknown_var clone;
  ASSERT_EQ(S_OK, VOROsmCloningService::SimpleClone(original, clone, elsewhere));
  EXPECT_EQ(1, elsewhere->FeatureCount());
  EXPECT_EQ(2, container->FeatureCount());
  elsewhere->Close();
  // Closing the other container deleted the clone, so the handle kept here answers IsNull.
  EXPECT_TRUE(clone.IsNull());
  // The closed container takes no more clones.
  EXPECT_EQ(E_FAIL, VOROsmCloningService::SimpleClone(original, clone, elsewhere));
  EXPECT_FALSE(clone);
}

TEST_F(CloneTest, NothingToCloneMakesNothing) {
  // The handle starts on a feature, so finding it empty proves that the failed call reset it.
  VORBaseUnknown_var clone = target;
  EXPECT_EQ(E_FAIL, VOROsmCloningService::SimpleClone(nullptr, clone));
  EXPECT_FALSE(clone);
  EXPECT_EQ(E_FAIL, VOROsmCloningService::SimpleClone(linkable, clone));
  // The linkable object is no container, so it is refused as the place for the clone.
  EXPECT_EQ(E_FAIL, VOROsmCloningService::SimpleClone(original, clone, linkable));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(original));
  EXPECT_EQ(E_FAIL, VOROsmCloningService::SimpleClone(original, clone));
  EXPECT_FALSE(clone);
  // Only the target is left: the original was deleted and no failed call added a feature.
  EXPECT_EQ(1, container->FeatureCount());
}
