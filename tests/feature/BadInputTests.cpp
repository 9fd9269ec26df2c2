// Bad input answers a failure code and changes nothing: null arguments, missing or foreign keys, wrong types,
// objects that are no features where features are wanted.
#include <functional>

#include "VORFeatureTest.h"
#include "VOROsmSUHandler.h"
#include "VORTestLinkable.h"

// Passes arguments that the feature calls must refuse and then checks that earlier state is still
// there. SetUp gives each test its own TestOwner feature, the attribute access on it and a
// linkable object that is no feature. Variables usually start with a recognizable value, so a call
// that wrongly writes to one shows up. Plain values survive a refused read, while a refused
// Instanciate must empty its handle.
class BadInputTest : public VORFeatureTest {
 protected:
  void SetUp() override {
    VORFeatureTest::SetUp();
    feature = Make("TestOwner");
    access = feature;
    // This handle must be the only owner of the object, because one test clears it and expects the
    // object to be gone.
    linkable.Attach(new VORTestLinkable);
  }
  VORBaseUnknown_var feature;
  VORISpecAttrAccess_var access;
  VORBaseUnknown_var linkable;
};

TEST_F(BadInputTest, MissingAndForeignKeys) {
  EXPECT_EQ(nullptr, access->GetAttrKey(nullptr));
  EXPECT_EQ(nullptr, access->GetAttrKey("NoSuchAttribute"));
  VORBaseUnknown_var other = Make("TestOther");
  VORISpecAttrKey_var otherCount = Key(other, "Count");  // a double there, an integer here
  VORISpecAttrKey_var otherInts = Key(other, "Ints");    // the same kind on both
  VORISpecAttrKey_var filterMode = Key(Make("TestFilter"), "FilterMode");  // a subtype's attribute
  EXPECT_EQ(0, access->HasAttribute(nullptr));
  // A key matches by name and kind together: otherCount has the right name but the wrong kind, and
  // filterMode names nothing this feature has.
  EXPECT_EQ(0, access->HasAttribute(otherCount));
  EXPECT_EQ(0, access->HasAttribute(filterMode));
  EXPECT_EQ(1, access->HasAttribute(otherInts));
  int value = 5;
  EXPECT_EQ(E_FAIL, access->GetInteger(nullptr, value));
  EXPECT_EQ(E_FAIL, access->SetInteger(otherCount, 1));
  EXPECT_EQ(E_FAIL, access->SetInteger(filterMode, 1));
  EXPECT_EQ(5, value);
  EXPECT_EQ(0, access->GetListSize(nullptr));
  // A key of another type reaches an attribute of the same name and kind.
  EXPECT_EQ(S_OK, access->SetInteger(otherInts, 4, 0));
  // Position 0 appends, so one write to the empty list leaves exactly {4}.
  EXPECT_EQ((std::vector<int>{4}), Integers(feature, "Ints"));
}

TEST_F(BadInputTest, EveryAccessOfTheWrongTypeFails) {
  // The refused SetDouble and SetString aim at this value, and reading 3 back at the end shows
  // that neither changed it.
  ASSERT_EQ(S_OK, access->SetInteger(Key(feature, "Count"), 3));
  auto k = [&](const char* iName) { return Key(feature, iName); };
  int i = 11;
  double d = 1.5;
  bool b = true;
  VORUnicodeString s("kept");
  VORBaseUnknown_var h = linkable;
  VORListValVORBaseUnknown_var l;
  VORRawCollint il;
  // One entry is put in first, so a refused GetIntegerList that cleared the list would show as
  // size 0.
  il.Append(3);
  VORRawColldouble dl;
  // The lambdas capture by reference and run only in the loop below, so all cases share the
  // variables above and one set of checks after the loop covers them.
  struct Access {
    const char* what;
    std::function<HRESULT()> call;
  } cases[] = {
      {"GetDouble of an integer", [&] { return access->GetDouble(k("Count"), d); }},
      {"GetInteger of a double", [&] { return access->GetInteger(k("Ratio"), i); }},
      {"GetBoolean of a string", [&] { return access->GetBoolean(k("Label"), b); }},
      {"GetString of a boolean", [&] { return access->GetString(k("Shown"), s); }},
      {"GetSpecObject of an external link", [&] { return access->GetSpecObject(k("Link"), h); }},
      {"GetExternalObject of a reference", [&] { return access->GetExternalObject(k("Single"), 0, h); }},
      {"GetLinkObject of a reference", [&] { return access->GetLinkObject(k("Single"), h); }},
      {"ListSpecObjects of integers", [&] { return access->ListSpecObjects(k("Ints"), l); }},
      {"GetIntegerList of doubles", [&] { return access->GetIntegerList(k("Doubles"), il); }},
      {"SetDouble of an integer", [&] { return access->SetDouble(k("Count"), 2.0); }},
      {"SetString of an integer", [&] { return access->SetString(k("Count"), "2"); }},
      {"SetSpecObject of integers", [&] { return access->SetSpecObject(k("Ints"), feature); }},
      {"SetExternalLink of a reference", [&] { return access->SetExternalLink(k("Refs"), linkable); }},
      {"SetLinkObject of an external link", [&] { return access->SetLinkObject(k("Link"), linkable); }},
      {"SetDoubleList of integers", [&] { return access->SetDoubleList(k("Ints"), dl); }},
      {"UnsetExternalLink of a reference", [&] { return access->UnsetExternalLink(k("Single")); }},
  };
  for (auto& c : cases) EXPECT_EQ(E_FAIL, c.call()) << c.what;
  EXPECT_EQ(11, i);
  EXPECT_EQ(1.5, d);
  EXPECT_TRUE(b);
  EXPECT_EQ("kept", s.Std());
  // Three refused getters were given this handle, and a wrong type must leave it as it was. An
  // unset link is different: it empties the handle.
  EXPECT_TRUE(h.IsEqual(linkable));
  EXPECT_EQ(1, il.Size());
  int count = 0;
  EXPECT_EQ(S_OK, access->GetInteger(k("Count"), count));
  EXPECT_EQ(3, count);
  EXPECT_EQ(0, access->HasLink(k("Count")));
}

TEST_F(BadInputTest, WhatIsNoFeatureIsNoReference) {
  VORISpecAttrKey_var refs = Key(feature, "Refs");
  EXPECT_EQ(E_FAIL, access->SetSpecObject(refs, nullptr, 0));
  EXPECT_EQ(E_FAIL, access->SetSpecObject(refs, linkable, 0));
  EXPECT_EQ(E_FAIL, access->SetSpecObject(refs, container, 0));
  EXPECT_EQ(E_FAIL, access->InsertSpecObject(refs, nullptr, 1));
  // The feature itself is acceptable here; the call fails because Single is one reference and not
  // a list to insert into.
  EXPECT_EQ(E_FAIL, access->InsertSpecObject(Key(feature, "Single"), feature, 1));
  EXPECT_EQ(0, access->LocateSpecObject(refs, nullptr));
  // The list started empty, so 0 shows that no refused set or insert left an entry behind.
  EXPECT_EQ(0, access->GetListSize(refs));
  VORISpecAttrKey_var link = Key(feature, "Link");
  EXPECT_EQ(E_FAIL, access->SetExternalLink(link, nullptr));
  EXPECT_EQ(E_FAIL, access->SetExternalLink(link, container));  // not linkable
  EXPECT_EQ(E_FAIL, access->SetLinkObject(Key(feature, "Universal"), nullptr));
  EXPECT_EQ(0, access->HasLink(link));
  VORBaseUnknown_var unset = linkable;
  // A link that was never set is no error: the answer is S_FALSE and the handle is emptied,
  // although it held linkable before.
  EXPECT_EQ(S_FALSE, access->GetExternalObject(link, 0, unset));
  EXPECT_FALSE(unset);
  // In a list, a position beyond the end is an error, so position 1 of the empty list gives E_FAIL
  // and not S_FALSE.
  EXPECT_EQ(E_FAIL, access->GetExternalObject(Key(feature, "Links"), 0, unset, 1));
}

TEST_F(BadInputTest, ALinkToAnObjectThatIsGoneDoesNotResolve) {
  VORISpecAttrKey_var links = Key(feature, "Links");
  ASSERT_EQ(S_OK, access->SetExternalLink(links, linkable, 0));
  ASSERT_EQ(S_OK, access->SetExternalLink(links, feature, 0));
  // This drops the last reference. It works only because the external link does not keep its
  // target alive.
  linkable = nullptr;
  VORBaseUnknown_var target;
  EXPECT_EQ(VOR_E_LINK_NOT_RESOLVED, access->GetExternalObject(links, 0, target, 1));
  // The dead entry keeps its place, so feature is still at position 2.
  EXPECT_EQ(S_OK, access->GetExternalObject(links, 2, target, 2));
  EXPECT_TRUE(target.IsEqual(feature));
  ASSERT_EQ(S_OK, access->UnsetExternalLink(links, 1));
  EXPECT_EQ(1, access->GetListSize(links));
  // Unsetting position 1 shortened the list from two entries to one, so position 2 no longer
  // exists.
  EXPECT_EQ(E_FAIL, access->UnsetExternalLink(links, 2));
}

TEST_F(BadInputTest, StartupHandlersAndContainersRefuseBadArguments) {
  struct Case {
    const char* what;
    const char* type;
    const char* catalog;
    VORBaseUnknown* where;
  } cases[] = {
      {"null names", nullptr, nullptr, container},
      {"null container", "TestOwner", kCatalog, nullptr},
      {"a feature as container", "TestOwner", kCatalog, feature},
      {"an object as container", "TestOwner", kCatalog, linkable},
  };
  for (const Case& c : cases) {
    // The handle starts filled, so finding it empty proves that Instanciate cleared it.
    VORBaseUnknown_var made = linkable;
    EXPECT_EQ(E_FAIL, VOROsmSUHandler(c.type, nullptr, c.catalog).Instanciate(made, c.where, "")) << c.what;
    EXPECT_FALSE(made) << c.what;
  }
  // The one feature is the TestOwner from SetUp; no refused call added another.
  EXPECT_EQ(1, container->FeatureCount());
}
