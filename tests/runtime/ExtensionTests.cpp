// Extensions of late types: made on demand, kept with their principal, sharing its identity and count.
#include <gtest/gtest.h>

#include "RuntimeTestClasses.h"
#include "VORBOA.h"

// Both late types are listed for the data extension, so the same query has to work from either
// one. Nothing is built with the principal itself: the extension appears when the greeter handle
// first asks for its interface.
TEST(Extensions, AreMadeOnDemandForEachLateTypeOfTheClass) {
  for (const char* type : {"TestTypeA", "TestTypeB"}) {
    VORBaseUnknown_var principal = VORNewTestPrincipal(type);
    // The counter is static and runs on through the tests of the whole program, so only the
    // difference from this snapshot says anything.
    int before = VORTestDataExtension::s_constructed;
    VORITestGreeter_var greeter(principal);
    ASSERT_TRUE(greeter) << type;
    EXPECT_EQ(42, greeter->Greet());
    EXPECT_EQ(before + 1, VORTestDataExtension::s_constructed) << type;
  }
}

TEST(Extensions, AnUnboundLateTypeOrInterfaceAnswersNothing) {
  VORBaseUnknown_var other = VORNewTestPrincipal("TestTypeUnbound");
  // No test class lists this late type, so the query made by the handle's constructor is refused.
  // The refusal shows as an empty handle, not as an exception.
  EXPECT_FALSE(VORITestGreeter_var(other));
  // TestTypeB has the data extension but not the code extension.
  VORBaseUnknown_var b = VORNewTestPrincipal("TestTypeB");
  EXPECT_FALSE(VORITestBoa_var(b));
  // Starts as a non-null address, so the null found afterwards proves that the failed query
  // cleared it.
  void* out = &other;
  EXPECT_EQ(E_NOINTERFACE, b->QueryInterface(VORITestNever::ClassId(), &out));
  EXPECT_EQ(nullptr, out);
  // This object does answer the greeter interface, so the refusal can only come from the missing
  // output address.
  EXPECT_EQ(E_INVALIDARG, b->QueryInterface(VORITestGreeter::ClassId(), nullptr));
}

TEST(Extensions, TheDataExtensionKeepsItsStateForThePrincipalsLife) {
  VORBaseUnknown_var principal = VORNewTestPrincipal("TestTypeA");
  {
    // The inner block ends this handle before the next query, which leaves the extension with no
    // handle from the test.
    VORITestCounter_var counter(principal);
    ASSERT_TRUE(counter);
    EXPECT_EQ(1, counter->Increment());
  }
  VORITestCounter_var again(principal);
  ASSERT_TRUE(again);
  // The count goes on from 1 to 2 because the principal kept the same extension object. One built
  // anew would start from zero and answer 1.
  EXPECT_EQ(2, again->Increment());
}

TEST(Extensions, ASecondQueryAnswersTheTieMadeTheFirstTime) {
  VORBaseUnknown_var principal = VORNewTestPrincipal("TestTypeA");
  VORITestGreeter_var first(principal);
  VORITestGreeter_var second(principal);
  ASSERT_TRUE(first);
  EXPECT_EQ(first._raw(), second._raw());
  // Asked through the TIE itself, and through another extension.
  VORITestBoa_var boa(first);
  // The path runs from the greeter's TIE to the code extension and back to the greeter, and must
  // end at the TIE made first.
  VORITestGreeter_var third(boa);
  EXPECT_EQ(first._raw(), third._raw());
}

TEST(Extensions, TiesOfOneExtensionShareOneImplementation) {
  VORBaseUnknown_var principal = VORNewTestPrincipal("TestTypeA");
  int before = VORTestDataExtension::s_constructed;
  VORITestGreeter_var greeter(principal);
  VORITestCounter_var counter(principal);
  ASSERT_TRUE(greeter && counter);
  // The two interfaces are unrelated types, so both pointers are cast to their common base before
  // they are compared. Each interface has its own TIE object, while both delegate to one
  // implementation.
  EXPECT_NE(static_cast<VORBaseUnknown*>(greeter._raw()), static_cast<VORBaseUnknown*>(counter._raw()));
  EXPECT_EQ(greeter->_VORDelegate(), counter->_VORDelegate());
  EXPECT_EQ(before + 1, VORTestDataExtension::s_constructed);
}

TEST(Extensions, IdentityIsThePrincipalThroughAnyOfThem) {
  VORBaseUnknown_var principal = VORNewTestPrincipal("TestTypeA");
  VORBaseUnknown_var other = VORNewTestPrincipal("TestTypeA");
  VORITestGreeter_var greeter(principal);
  VORITestBoa_var boa(principal);
  ASSERT_TRUE(greeter && boa);
  // One facet is a TIE over the data extension, the other a code extension that is itself the
  // interface object. Both ways of answering must lead back to the principal.
  for (VORBaseUnknown* facet : {static_cast<VORBaseUnknown*>(greeter), static_cast<VORBaseUnknown*>(boa)}) {
    EXPECT_EQ(principal._raw(), facet->GetImpl());
    EXPECT_TRUE(facet->IsEqual(principal));
    // The other principal has the same late type, so equality goes by object and not by type.
    EXPECT_FALSE(facet->IsEqual(other));
  }
  EXPECT_TRUE(greeter.IsEqual(boa));
}

TEST(Extensions, ShareThePrincipalsCountAndDieWithIt) {
  VORBaseUnknown_WR weakExtension;
  {
    VORBaseUnknown_var principal = VORNewTestPrincipal("TestTypeA");
    VORITestGreeter_var greeter(principal);
    // Read after the greeter exists, since that handle already counts on the principal.
    uint32_t count = principal->_VORRefCount();
    greeter->AddRef();
    // A reference taken through the TIE shows up on the principal; the Release below balances it
    // so that the handles alone decide the lifetime.
    EXPECT_EQ(count + 1, principal->_VORRefCount());
    greeter->Release();
    weakExtension = greeter;
    // From here on the greeter's reference is the last one. When the block ends it goes too, and
    // the principal and its extensions go together.
    principal = nullptr;
    // The handle on the TIE still keeps the principal alive.
    EXPECT_TRUE(weakExtension.IsAlive());
  }
  EXPECT_FALSE(weakExtension.IsAlive());
  EXPECT_FALSE(weakExtension.Get());
}

TEST(Extensions, AClassWhoseCreateItselfAnswersNullCannotBeCreated) {
  // The late type is one the class does extend and a binding is registered for it, so the empty
  // handle comes from the failed creation and not from a missing entry.
  VORBaseUnknown_var principal = VORNewTestPrincipal("TestTypeA");
  EXPECT_FALSE(VORITestNever_var(principal));
  EXPECT_EQ(nullptr, VORTestNeverExtension::CreateItself());
  void* out = nullptr;
  EXPECT_TRUE(FAILED(VORInstantiateComponent("VORTestNeverExtension", VORITestNever::ClassId(), &out)));
  EXPECT_EQ(nullptr, out);
}

TEST(Extensions, PlainClassesAreCreatedByNameOnly) {
  // A class is known by name once its meta-class is built (its registration builds it).
  VORTestCreatable::MetaObject();
  // Makes this class known by name as well, so that its refusal in the table below is due to its
  // kind, a code extension, and not to an unknown name.
  VORTestBoaExtension::MetaObject();
  void* out = nullptr;
  ASSERT_EQ(S_OK, VORInstantiateComponent("VORTestCreatable", VORITestBoa::ClassId(), &out));
  VORITestBoa_var created;
  // Attach takes over the reference that creation handed out and adds none, so the handle's end
  // frees the object. The untyped pointer goes back through VORBaseUnknown before it is narrowed
  // to the interface.
  created.Attach(static_cast<VORITestBoa*>(static_cast<VORBaseUnknown*>(out)));
  EXPECT_EQ(9, created->Answer());
  struct Case {
    const char* name;
    HRESULT expected;
  } cases[] = {{"NoSuchComponent", E_FAIL}, {nullptr, E_INVALIDARG}, {"VORTestBoaExtension", E_FAIL}};
  for (const Case& c : cases) {
    // Still holds the address of the object created above, or the last round's result, and must be
    // null again for the check after the call to mean anything.
    out = nullptr;
    EXPECT_EQ(c.expected, VORInstantiateComponent(c.name, VORITestBoa::ClassId(), &out)) << (c.name ? c.name : "null");
    EXPECT_EQ(nullptr, out);
  }
  EXPECT_EQ(E_INVALIDARG, VORInstantiateComponent("VORTestCreatable", VORITestBoa::ClassId(), nullptr));
}

TEST(Extensions, CreationFunctionsRefuseNullObjects) {
  // The meta-class, the interface id and the creation function are real ones, so it is the null
  // objects that are refused.
  EXPECT_EQ(nullptr, ToCreateBOA(nullptr, nullptr, VORTestBoaExtension::MetaObject(), VORITestBoa::ClassId(),
                                 &VORTestBoaExtension::CreateItself));
  EXPECT_EQ(nullptr, Tie_Link(nullptr, nullptr, VORITestGreeter::ClassId()));
  // Reports the refusal as an error code, where the two calls above answer a null pointer.
  EXPECT_EQ(E_FAIL, Tie_Construct(nullptr, nullptr, nullptr, VORITestGreeter::ClassId(), 2, nullptr, nullptr, nullptr));
}
