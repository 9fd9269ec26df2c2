// The filter classes' bindings: one TIE per interface and feature, one implementation behind the four TIEs,
// classes the runtime cannot make by itself, and the "Plx_FILTER" traces with full addresses.
#include <cstdio>

#include "FilterTestSupport.h"
#include "VORBOA.h"
#include "VORFillDictionary.h"
#include "VORMetaClass.h"
#include "VORPathElement.h"

TEST_F(FilterFixture, TheFourTiesOfAFilterShareOneImplementation) {
  VORIPlxVisuFilterAccess_var again(filter);
  // Asking for the same interface again must give the same TIE, not a new one, so the raw pointers
  // are equal.
  EXPECT_EQ(access._raw(), again._raw());
  VORIPlxVisuFilterableListener_var listener(filter);
  ASSERT_TRUE(access && access2 && priv && listener);
  // The TIEs belong to different interfaces, so it is their delegates that are compared. State
  // changed through one interface is thereby seen through the others.
  EXPECT_EQ(access->_VORDelegate(), access2->_VORDelegate());
  EXPECT_EQ(access->_VORDelegate(), priv->_VORDelegate());
  EXPECT_EQ(access->_VORDelegate(), listener->_VORDelegate());
  EXPECT_EQ(filter->GetImpl(), access->GetImpl());
}

TEST(FilterBindings, ClassesTheModuleMakesItselfCannotBeMadeByTheRuntime) {
  for (const char* name : {"VORMelASMLinkFilterable", "VORASMLinkPLMEventListener", "VORMelPathFilterStrategy"}) {
    const VORDictionaryBinding* binding = nullptr;
    // There is no break, so the last binding of the class is kept. That is enough, as the pointer
    // only proves that the class is bound at all and that the failure below is not due to an
    // unknown name.
    for (const VORDictionaryBinding& b : VORFillDictionary::Bindings())
      if (std::string(b.classMeta->Name()) == name) binding = &b;
    ASSERT_NE(nullptr, binding) << name;
    void* made = nullptr;
    EXPECT_EQ(E_FAIL, VORInstantiateComponent(name, IID_VORBaseUnknown, &made)) << name;
    EXPECT_EQ(nullptr, made);
  }
  // A class the runtime may make, for contrast.
  VORPathElement::MetaObject();
  void* path = nullptr;
  ASSERT_EQ(S_OK, VORInstantiateComponent("VORPathElement", IID_VORBaseUnknown, &path));
  // The created object arrives with a reference that the caller has to give back.
  static_cast<VORBaseUnknown*>(path)->Release();
}

TEST(FilterBindings, TheModuleBindsItsFilterClassesAtTheirTablePositions) {
  std::vector<std::string> expected = {
      "VORMelASMLinkFilterable/VORIPlxVisuFilterable",    "VORMelASMLinkFilterable/VORIPlxFilterLinkInfo",
      "VORMelASMLinkFilterable/VORIPlxVisuFilterableInUIContext", "VORMelASMLinkFilterable/VORIPlxFilterKey",
      "VORMelASMLinkFilterable/VORIPlxFilterLinkSetInfo", "VORASMLinkPLMEventListener/VORIPLMModelerEventListener",
      "VORMelPathFilterStrategy/VORIPlxFilterStrategy"};
  std::vector<std::string> seen;
  // Bindings of other classes are passed over, so adding some does not disturb the test. A listed
  // binding that is absent, doubled or out of order makes the two vectors differ.
  for (const VORDictionaryBinding& b : VORFillDictionary::Bindings()) {
    std::string name = std::string(b.classMeta->Name()) + "/" + b.interfaceMeta->Name();
    for (const std::string& e : expected)
      if (e == name) seen.push_back(name);
  }
  EXPECT_EQ(expected, seen);
}

TEST_F(FilterFixture, FilterOperationsTraceOnTheirChannelWithFullAddresses) {
  VORTrace::Activate("Plx_FILTER", true);
  VORBaseUnknown_var object = NewObject("Traced");
  access->SetFilterInfo(object, VORIPlxVisuFilterAccess::FilterFlag0, true);
  // The channel is closed again before the checks, so that it does not stay open for the tests
  // that follow.
  VORTrace::Activate("Plx_FILTER", false);
  char address[32];
  std::snprintf(address, sizeof address, "%p", static_cast<const void*>(filter->GetImpl()));
  bool sawOperation = false, sawAddress = false;
  for (const std::string& line : log.traces) {
    // Searching backwards from position 0 can match at position 0 alone, so this tests whether the
    // line begins with the channel name.
    if (line.rfind("Plx_FILTER: ", 0) != 0) continue;
    if (line.find("VOREFilterPlxVisuFilterAccessBase::SetFilterInfo") != std::string::npos) sawOperation = true;
    // The address may stand on a different trace line than the operation, since the two flags are
    // collected separately.
    if (line.find(std::string("@=") + address) != std::string::npos) sawAddress = true;
  }
  EXPECT_TRUE(sawOperation);
  EXPECT_TRUE(sawAddress) << address;
}
