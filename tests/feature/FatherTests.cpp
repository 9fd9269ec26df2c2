// Fathers: an aggregating attribute makes its holder the father of a fatherless feature and lets it go again;
// a father can also be set by hand, never so that a feature becomes its own ancestor.
#include "VORFeatureTest.h"
#include "VORMelProtectedServices.h"

class FatherTest : public VORFeatureTest {};

TEST_F(FatherTest, AnAggregatingListAdoptsAndLetsGo) {
  VORBaseUnknown_var owner = Make("TestOwner"), child = Make("TestOwner"), other = Make("TestOwner");
  EXPECT_FALSE(FatherOf(child));
  ASSERT_EQ(S_OK, Refer(owner, "Children", child));
  EXPECT_TRUE(FatherOf(child).IsEqual(owner));
  // Held twice: it stays the child until the last entry goes.
  ASSERT_EQ(S_OK, Refer(owner, "Children", child));
  VORISpecAttrAccess_var access(owner);
  // The child stands at 1 and 2; removing entry 1 leaves one entry, now at position 1, so the
  // father stays.
  ASSERT_EQ(S_OK, access->RemoveAt(Key(owner, "Children"), 1));
  EXPECT_TRUE(FatherOf(child).IsEqual(owner));
  ASSERT_EQ(S_OK, Refer(owner, "Children", other, 1));  // replaces the one left
  EXPECT_FALSE(FatherOf(child));
  EXPECT_TRUE(FatherOf(other).IsEqual(owner));
}

TEST_F(FatherTest, APlainReferenceMakesNoFather) {
  VORBaseUnknown_var owner = Make("TestOwner"), child = Make("TestOwner");
  ASSERT_EQ(S_OK, Refer(owner, "Refs", child));
  ASSERT_EQ(S_OK, Refer(owner, "Single", child));
  EXPECT_FALSE(FatherOf(child));
}

TEST_F(FatherTest, TheFirstAggregateKeepsTheChild) {
  VORBaseUnknown_var first = Make("TestOwner"), second = Make("TestOwner"), child = Make("TestOwner");
  ASSERT_EQ(S_OK, Refer(first, "Children", child));
  // The second holder's write succeeds and its list holds the child too; only the father is left
  // as it was.
  ASSERT_EQ(S_OK, Refer(second, "Children", child));
  EXPECT_TRUE(FatherOf(child).IsEqual(first));
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(first));
  // The child is not handed on to the second holder, although that one still lists it.
  EXPECT_FALSE(FatherOf(child));
}

TEST_F(FatherTest, AnAggregateNeverMakesACycleOfFathers) {
  VORBaseUnknown_var a = Make("TestOwner"), b = Make("TestOwner");
  ASSERT_EQ(S_OK, Refer(a, "Children", b));
  // The back reference is stored, but the adoption is skipped because a is already the father of
  // b.
  ASSERT_EQ(S_OK, Refer(b, "Children", a));
  EXPECT_TRUE(FatherOf(b).IsEqual(a));
  EXPECT_FALSE(FatherOf(a));
  ASSERT_EQ(S_OK, Refer(a, "Children", a));
  EXPECT_FALSE(FatherOf(a));
}

TEST_F(FatherTest, AFatherSetByHand) {
  VORBaseUnknown_var top = Make("TestOwner"), middle = Make("TestOwner"), bottom = Make("TestOwner");
  VORISpecObject_var m(middle), b(bottom), t(top);
  ASSERT_EQ(S_OK, m->SetFather(top));
  ASSERT_EQ(S_OK, b->SetFather(middle));
  EXPECT_TRUE(FatherOf(bottom).IsEqual(middle));
  struct Case {
    const char* what;
    // Candidates for the father of top, in the chain top, middle, bottom: each of the first three
    // would close a loop, and the container is not a feature.
    VORBaseUnknown* father;
  } refused[] = {{"itself", top}, {"its child", middle}, {"its grandchild", bottom}, {"no feature", container}};
  for (const Case& c : refused) EXPECT_EQ(E_FAIL, t->SetFather(c.father)) << c.what;
  EXPECT_FALSE(FatherOf(top));
  // A null father is accepted and cuts the tie.
  ASSERT_EQ(S_OK, b->SetFather(nullptr));
  EXPECT_FALSE(FatherOf(bottom));
  // A deleted father is no father.
  ASSERT_EQ(S_OK, VORMelProtectedServices::DeleteSpec(top));
  EXPECT_FALSE(FatherOf(middle));
  EXPECT_EQ(E_FAIL, m->SetFather(top));
}
