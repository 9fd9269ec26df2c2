// Meta-classes: built once, on demand, from any number of threads; their data answers IsA and IsAKindOf.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "RuntimeTestClasses.h"
#include "VORFillDictionary.h"

// Checks that a class's meta-class carries its name, kind, framework, size and late types, and
// that names, threads and registration all lead to one shared object. MetaObject and TieMetaObject
// build on first use and then return the same pointer. Finding a name may create a late type,
// while looking it up or asking whether it is a class name creates nothing. The dictionary test
// then compares the bindings made by this module's registration with the classes of the test
// header.
TEST(MetaClasses, CarryTheirClassDataAndLateTypes) {
  const VORMetaClass* meta = VORTestDataExtension::MetaObject();
  EXPECT_STREQ("VORTestDataExtension", meta->Name());
  EXPECT_EQ(DataExtension, meta->Kind());
  EXPECT_STREQ("Tests", meta->Framework());
  EXPECT_EQ(sizeof(VORTestDataExtension), meta->Size());
  ASSERT_EQ(2u, meta->ExtendedTypes().size());
  EXPECT_STREQ("TestTypeA", meta->ExtendedTypes()[0]->Name());
  EXPECT_STREQ("TestTypeB", meta->ExtendedTypes()[1]->Name());
  EXPECT_EQ(meta, VORTestDataExtension::MetaObject());

  VORTestBoaExtension object;
  EXPECT_STREQ("VORTestBoaExtension", object.IsA());
  EXPECT_TRUE(object.IsAKindOf("VORITestBoa"));
  EXPECT_TRUE(object.IsAKindOf("VORBaseUnknown"));
  EXPECT_FALSE(object.IsAKindOf("VORITestGreeter"));
  EXPECT_FALSE(object.IsAKindOf(nullptr));
}

// A TIE's meta-class points at the very meta-classes of its interface and its class, compared here
// by address. It is also a kind of its interface, since the TIE derives from it.
TEST(MetaClasses, TieMetaClassesNameTheirInterfaceAndClass) {
  const VORMetaClass* tie = TIEVORITestGreeter<VORTestDataExtension>::TieMetaObject();
  EXPECT_EQ(TIEKind, tie->Kind());
  EXPECT_EQ(VORITestGreeter::MetaObject(), tie->TieInterface());
  EXPECT_EQ(VORTestDataExtension::MetaObject(), tie->TieClass());
  EXPECT_TRUE(tie->IsAKindOf("VORITestGreeter"));
}

TEST(MetaClasses, AreBuiltOnceWhenAskedFromManyThreads) {
  // The cell belongs to this test and starts null, so the build does not depend on what other
  // tests asked for.
  std::atomic<const VORMetaClass*> cell{nullptr};
  std::atomic<int> builds{0};
  std::atomic<bool> go{false};
  std::vector<const VORMetaClass*> seen(16, nullptr);
  std::vector<std::thread> threads;
  for (int t = 0; t < 16; ++t)
    threads.emplace_back([&, t] {
      while (!go) std::this_thread::yield();
      // Each thread writes only its own slot of a vector sized beforehand, so no lock is needed,
      // and the slots are read after the joins.
      seen[static_cast<std::size_t>(t)] = VORLazyMetaObject(cell, [&] {
        ++builds;
        // The pause keeps the build unfinished long enough for other threads to arrive; without it
        // a second build could easily go unseen.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return static_cast<const VORMetaClass*>(qnt::internal::fct_RetrieveMetaObject(
            "VORThreadedTestClass", Implementation, VORBaseUnknown::MetaObject(), "VORNull", "Tests", 8));
      });
    });
  go = true;
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(1, builds.load());
  for (const VORMetaClass* meta : seen) EXPECT_EQ(cell.load(), meta);
}

TEST(MetaClasses, ClassMetaObjectsAreTheSameFromEveryThread) {
  std::vector<const VORMetaClass*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] { seen[static_cast<std::size_t>(t)] = TIEVORITestCounter<VORTestDataExtension>::TieMetaObject(); });
  for (auto& thread : threads) thread.join();
  for (const VORMetaClass* meta : seen) EXPECT_EQ(seen[0], meta);
}

TEST(MetaClasses, AnUnknownNameIsTakenAsALateTypeAndNullIsRefused) {
  // Finding an unknown name creates a late type and later returns that same object, whereas
  // VORLookupMetaObject below answers null for a name nobody has introduced.
  VORMetaClass* lateType = qnt::internal::fct_FindMetaObject("TestTypeNotInAnyCatalog");
  ASSERT_NE(nullptr, lateType);
  EXPECT_EQ(LateTypeKind, lateType->Kind());
  EXPECT_EQ(lateType, qnt::internal::fct_FindMetaObject("TestTypeNotInAnyCatalog"));
  EXPECT_EQ(nullptr, qnt::internal::fct_FindMetaObject(nullptr));
  EXPECT_EQ(nullptr, qnt::internal::fct_RetrieveMetaObject(nullptr, Implementation, nullptr, "VORNull", "Tests", 0));
  EXPECT_EQ(nullptr, VORLookupMetaObject("NeverNamedAnywhere"));
}

TEST(MetaClasses, ClassNamesAreKnownBeforeTheirMetaClassesAreBuilt) {
  // Neither is asked for by this program before: their meta-classes are built on first use.
  const char* lazy[] = {"VORBody", "TIEVORITestCounterVORTestDataExtension"};
  // The lookup is null on both sides of the question, which shows that VORIsClassName answers
  // without building the meta-class.
  for (const char* name : lazy) {
    EXPECT_EQ(nullptr, VORLookupMetaObject(name)) << name;
    EXPECT_TRUE(VORIsClassName(name)) << name;
    EXPECT_EQ(nullptr, VORLookupMetaObject(name)) << name;
  }
  for (const char* name : {"VORBaseUnknown", "VORITestGreeter", "VORTestBoaExtension"})
    EXPECT_TRUE(VORIsClassName(name)) << name;
  // Built by hand, outside the macros.
  qnt::internal::fct_RetrieveMetaObject("VORHandMadeTestClass", Implementation, nullptr, "VORNull", "Tests", 0);
  EXPECT_TRUE(VORIsClassName("VORHandMadeTestClass"));
  // Late types and unknown names are no class names; asking creates nothing.
  qnt::internal::fct_FindMetaObject("TestLateTypeOnly");
  // Counted after the late type above was added, so that only the questions below could change it.
  const std::size_t count = VORMetaObjectCount();
  // The cast gives the list one element type; a bare nullptr beside string literals would not
  // compile.
  for (const char* name : {"TestLateTypeOnly", "TestTypeA", "NeverNamedAnywhere", "", static_cast<const char*>(nullptr)})
    EXPECT_FALSE(VORIsClassName(name)) << (name ? name : "null");
  EXPECT_EQ(count, VORMetaObjectCount());
}

TEST(Dictionary, HoldsTheTestTableOnceInTableOrder) {
  std::vector<std::string> rows;
  // The dictionary may hold bindings of other modules, so rows are filtered by module before their
  // order is compared.
  for (const VORDictionaryBinding& b : VORFillDictionary::Bindings())
    if (b.module == VORThisModule()) rows.push_back(std::string(b.classMeta->Name()) + "/" + b.interfaceMeta->Name());
  std::vector<std::string> expected = {"VORTestDataExtension/VORITestGreeter", "VORTestDataExtension/VORITestCounter",
                                       "VORTestBoaExtension/VORITestBoa", "VORTestNeverExtension/VORITestNever"};
  EXPECT_EQ(expected, rows);
  // Running the table again registers nothing more.
  VORThisModule()->_Register();
  const VOROMModuleInfo& info = VORThisModule()->Info();
  // Calls the registration functions directly, from the second entry up to but not including the
  // end, so repeated bindings must be refused even without going through _Register.
  for (const VORRegistrationFunction* entry = info.begin + 1; entry < info.end; ++entry) (*entry)();
  int again = 0;
  // Each comparison adds 0 or 1, so this counts the module's bindings, which must still be the
  // four listed above.
  for (const VORDictionaryBinding& b : VORFillDictionary::Bindings()) again += b.module == VORThisModule();
  EXPECT_EQ(4, again);
  EXPECT_EQ(1, VORThisModule()->RegistrationCount());
}
