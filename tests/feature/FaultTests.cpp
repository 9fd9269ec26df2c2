// Injected faults: a chosen read or write of a chosen attribute of a chosen feature answers E_FAIL.
#include <functional>

#include "VORFeatureTest.h"
#include "VORMelAttrAccessToolbox.h"
#include "VORMelProtectedServices.h"
#include "VORSpecFaults.h"
#include "VORSpecSnapshot.h"
#include "VORTestLinkable.h"

// Arms VORSpecFaults against features of the test catalog and checks which reads and writes fail,
// that a failed access leaves stored values alone, and when a fault ends. The faults are set
// through static calls and so live outside the fixture; a test that switches from one fault to
// another calls Clear in between or arms the same attribute again, and the base fixture clears
// whatever is left. The last test arms no fault: it checks that the snapshot text of a container
// changes with its contents, which makes two snapshots comparable.
class FaultTest : public VORFeatureTest {
 protected:
  void SetUp() override {
    VORFeatureTest::SetUp();
    feature = Make("TestOwner");
    other = Make("TestOwner");
    access = feature;
  }
  // Gives -1 for a failed read; -7 would show a read that answered success without writing its
  // output.
  int ReadCount(VORBaseUnknown* iFeature) {
    int value = -7;
    HRESULT rc = VORISpecAttrAccess_var(iFeature)->GetInteger(Key(iFeature, "Count"), value);
    return SUCCEEDED(rc) ? value : -1;
  }
  VORBaseUnknown_var feature;
  VORBaseUnknown_var other;
  VORISpecAttrAccess_var access;
};

TEST_F(FaultTest, AFailedReadTouchesOnlyThatAttributeOfThatFeature) {
  VORISpecAttrKey_var count = Key(feature, "Count");
  ASSERT_EQ(S_OK, access->SetInteger(count, 5));
  // The key obtained from one feature serves another feature of the same type as well.
  ASSERT_EQ(S_OK, VORISpecAttrAccess_var(other)->SetInteger(count, 6));
  VORSpecFaults::FailReads(feature, "Count");
  // The value 99 is stored in neither feature, so finding it again proves that the failed read did
  // not touch its output.
  int value = 99;
  EXPECT_EQ(E_FAIL, access->GetInteger(count, value));
  EXPECT_EQ(99, value);
  // Access by name through the toolbox meets the same fault as access by key.
  EXPECT_EQ(E_FAIL, VORMelAttrAccessToolbox::GetInteger(feature, "Count", value));
  EXPECT_EQ(6, ReadCount(other));
  double ratio = 0;
  EXPECT_EQ(S_OK, access->GetDouble(Key(feature, "Ratio"), ratio));
  // Writes go on.
  EXPECT_EQ(S_OK, access->SetInteger(count, 8));
  VORSpecFaults::Clear();
  // The 8 was written while reads were failing, so this shows that the write really reached the
  // store.
  EXPECT_EQ(8, ReadCount(feature));
}

TEST_F(FaultTest, AFaultCanWaitForItsTurnAndEnd) {
  VORISpecAttrKey_var count = Key(feature, "Count");
  ASSERT_EQ(S_OK, access->SetInteger(count, 1));
  // The arguments mean two failures after one read that passes: the five reads below give success,
  // two failures, then success again without a call to Clear.
  VORSpecFaults::FailReads(feature, "Count", 2, 1);
  int value = 0;
  HRESULT expected[] = {S_OK, E_FAIL, E_FAIL, S_OK, S_OK};
  for (HRESULT rc : expected) EXPECT_EQ(rc, access->GetInteger(count, value));
  // Arming the same attribute again replaces the earlier setting: with -1 the read fails, and with
  // 0 it succeeds again.
  VORSpecFaults::FailReads(feature, "Count", -1);
  EXPECT_EQ(E_FAIL, access->GetInteger(count, value));
  VORSpecFaults::FailReads(feature, "Count", 0);
  EXPECT_EQ(S_OK, access->GetInteger(count, value));
}

TEST_F(FaultTest, AFailedWriteChangesNothing) {
  VORISpecAttrKey_var ints = Key(feature, "Ints");
  ASSERT_EQ(S_OK, access->SetInteger(ints, 1, 0));
  VORSpecFaults::FailWrites(feature, "Ints", 1);
  EXPECT_EQ(E_FAIL, access->SetInteger(ints, 2, 0));
  EXPECT_EQ((std::vector<int>{1}), Integers(feature, "Ints"));
  // The single failure is used up, so this append passes. The 3 lands right behind the 1, since
  // the refused 2 left no gap.
  EXPECT_EQ(S_OK, access->SetInteger(ints, 3, 0));
  EXPECT_EQ((std::vector<int>{1, 3}), Integers(feature, "Ints"));
}

TEST_F(FaultTest, AFaultWithoutNameHitsEveryAccessOfItsKind) {
  VORBaseUnknown_var target = Make("TestOwner");
  VORBaseUnknown_var linkable;
  linkable.Attach(new VORTestLinkable);
  // Seed values so that each read below would succeed without the fault.
  ASSERT_EQ(S_OK, access->SetSpecObject(Key(feature, "Refs"), target));
  ASSERT_EQ(S_OK, access->SetExternalLink(Key(feature, "Link"), linkable));
  ASSERT_EQ(S_OK, access->SetLinkObject(Key(feature, "Universal"), linkable));
  ASSERT_EQ(S_OK, access->SetInteger(Key(feature, "Count"), 1));
  ASSERT_EQ(S_OK, access->SetInteger(Key(feature, "Ints"), 1));
  ASSERT_EQ(S_OK, access->SetDouble(Key(feature, "Doubles"), 1));

  VORISpecAttrAccess* a = access;
  auto k = [&](const char* iName) { return Key(feature, iName); };
  // The outputs live outside the lambdas, which capture them by reference, so the checks after the
  // loops can see what the last round of reads stored.
  int i = 0;
  double d = 0;
  bool b = false;
  VORUnicodeString s;
  VORBaseUnknown_var h;
  VORListValVORBaseUnknown_var l;
  VORRawCollint il;
  VORRawColldouble dl;
  // The calls are stored rather than run, so that one table can be played under a fault and again
  // without it.
  struct Access {
    const char* what;
    std::function<HRESULT()> call;
  };
  Access reads[] = {
      {"GetInteger", [&] { return a->GetInteger(k("Count"), i); }},
      {"GetDouble", [&] { return a->GetDouble(k("Ratio"), d); }},
      {"GetBoolean", [&] { return a->GetBoolean(k("Shown"), b); }},
      {"GetString", [&] { return a->GetString(k("Label"), s); }},
      {"GetSpecObject", [&] { return a->GetSpecObject(k("Refs"), h, 1); }},
      {"ListSpecObjects", [&] { return a->ListSpecObjects(k("Refs"), l); }},
      {"GetExternalObject", [&] { return a->GetExternalObject(k("Link"), 0, h); }},
      {"GetLinkObject", [&] { return a->GetLinkObject(k("Universal"), h); }},
      {"GetIntegerList", [&] { return a->GetIntegerList(k("Ints"), il); }},
      {"GetDoubleList", [&] { return a->GetDoubleList(k("Doubles"), dl); }},
  };
  Access writes[] = {
      {"SetInteger", [&] { return a->SetInteger(k("Count"), 2); }},
      {"SetDouble", [&] { return a->SetDouble(k("Ratio"), 2); }},
      {"SetBoolean", [&] { return a->SetBoolean(k("Shown"), false); }},
      {"SetString", [&] { return a->SetString(k("Label"), "x"); }},
      {"SetSpecObject", [&] { return a->SetSpecObject(k("Refs"), target, 0); }},
      {"InsertSpecObject", [&] { return a->InsertSpecObject(k("Refs"), target, 1); }},
      {"SetExternalLink", [&] { return a->SetExternalLink(k("Link"), linkable); }},
      {"UnsetExternalLink", [&] { return a->UnsetExternalLink(k("Link")); }},
      {"SetLinkObject", [&] { return a->SetLinkObject(k("Universal"), linkable); }},
      {"SetIntegerList", [&] { return a->SetIntegerList(k("Ints"), VORRawCollint()); }},
      {"SetDoubleList", [&] { return a->SetDoubleList(k("Doubles"), VORRawColldouble()); }},
      {"RemoveAt", [&] { return a->RemoveAt(k("Ints"), 1); }},
      {"RemoveAll", [&] { return a->RemoveAll(k("Ints")); }},
      {"Unset", [&] { return a->Unset(k("Count")); }},
  };
  // A null name stands for every attribute of this feature.
  VORSpecFaults::FailReads(feature, nullptr);
  for (Access& read : reads) EXPECT_EQ(E_FAIL, read.call()) << read.what;
  // A read fault lets writes pass. This one changes Count from the seeded 1 to 2, which the check
  // of i further down relies on.
  EXPECT_EQ(S_OK, writes[0].call());
  // The read fault has to go before the write fault is armed, because the reads are run again
  // below and must succeed.
  VORSpecFaults::Clear();
  VORSpecFaults::FailWrites(feature, nullptr);
  // Several of these calls would destroy seeded values if they got through, such as RemoveAll on
  // Ints or UnsetExternalLink on Link; the second round of reads would then show it.
  for (Access& write : writes) EXPECT_EQ(E_FAIL, write.call()) << write.what;
  // Nothing was written, so every read still finds the seeded values.
  for (Access& read : reads) EXPECT_EQ(S_OK, read.call()) << read.what;
  EXPECT_EQ(2, i);
  // Still the one seeded entry: the empty list, RemoveAt and RemoveAll were all refused.
  EXPECT_EQ(1, il.Size());
  // Queries never fail.
  EXPECT_EQ(1, a->GetListSize(k("Refs")));
  EXPECT_EQ(1, a->LocateSpecObject(k("Refs"), target));
  EXPECT_EQ(1, a->HasLink(k("Link")));
}

TEST_F(FaultTest, CountedWritesOfEveryFeatureFailAtTheChosenOne) {
  VORISpecAttrKey_var count = Key(feature, "Count");
  // The count runs over all features together: the writes of 1 and 2 go to different features, and
  // the third write, with the value 3, is the one that fails.
  VORSpecFaults::CountWrites(3);
  EXPECT_EQ(S_OK, access->SetInteger(count, 1));
  EXPECT_EQ(S_OK, VORISpecAttrAccess_var(other)->SetInteger(count, 2));
  EXPECT_EQ(E_FAIL, access->SetInteger(count, 3));
  EXPECT_EQ(S_OK, access->SetInteger(count, 4));
  // Reads and refused writes are not counted.
  int value = 0;
  access->GetInteger(count, value);
  // Count is an integer attribute, so a double is refused for its type before it is counted.
  EXPECT_EQ(E_FAIL, access->SetDouble(count, 1.0));
  // The injected failure counts too: writes 1, 2 and 4 passed and write 3 failed, which makes 4.
  EXPECT_EQ(4, VORSpecFaults::WritesCounted());
  VORSpecFaults::Clear();
  EXPECT_EQ(0, VORSpecFaults::WritesCounted());
  EXPECT_EQ(4, ReadCount(feature));
}

TEST_F(FaultTest, ASnapshotShowsEveryStoredEntryAndEveryFeature) {
  // Taken before any value is written, yet the features already appear in it by their type.
  const std::string empty = VORSpecSnapshot::Of(container);
  EXPECT_NE(std::string::npos, empty.find("TestOwner")) << empty;
  ASSERT_EQ(S_OK, access->SetInteger(Key(feature, "Count"), 5));
  const std::string counted = VORSpecSnapshot::Of(container);
  EXPECT_NE(empty, counted);
  EXPECT_NE(std::string::npos, counted.find("Count: 5")) << counted;
  ASSERT_EQ(S_OK, access->SetSpecObject(Key(feature, "Single"), other));
  EXPECT_NE(counted, VORSpecSnapshot::Of(container));
  VORBaseUnknown_var third = Make("TestOwner");
  const std::string more = VORSpecSnapshot::Of(container);
  // Deleting a feature must change the text as well, not only creating one or writing a value.
  VORMelProtectedServices::DeleteSpec(third);
  EXPECT_NE(more, VORSpecSnapshot::Of(container));
  // A feature is not a container, so there is nothing to list and the text is empty.
  EXPECT_TRUE(VORSpecSnapshot::Of(feature).empty());
}
