// The module loads by name through the runtime, once, and hands the runtime its table in order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "VORFillDictionary.h"
#include "VOROMModule.h"

namespace {
// Loads the module by name through the runtime and checks what it has handed over: a single
// registration however often it is asked for, a table of registration functions between two null
// markers, and the interfaces and class bindings in table order. VORLoadModule answers only a
// result code, so LoadModule gets the module object from the declaration of one known interface.
// Each test that needs the module calls LoadModule itself and so does not depend on another test
// having run. The two tests that compare lists first filter the dictionary by module, since it is
// shared.
const VOROMModule* LoadModule() {
  if (FAILED(VORLoadModule("Mel3DInfrastructure"))) return nullptr;
  for (const VORDictionaryDeclaration& decl : VORFillDictionary::Declarations())
    if (std::strcmp(decl.interfaceMeta->Name(), "VORIMelViewBox") == 0) return decl.module;
  // Null covers both a load that failed and a module that did not declare this interface, so
  // callers stop on it before using the pointer.
  return nullptr;
}
}  // namespace

TEST(ModuleLoading, RegistersOnceEvenWhenAskedTwice) {
  const VOROMModule* module = LoadModule();
  ASSERT_NE(nullptr, module);
  // Taken after the first load. A second registration would append the same entries again, and
  // both sizes would grow.
  std::size_t declarations = VORFillDictionary::Declarations().size();
  std::size_t bindings = VORFillDictionary::Bindings().size();
  EXPECT_EQ(S_OK, VORLoadModule("Mel3DInfrastructure"));
  EXPECT_EQ(1, module->RegistrationCount());
  EXPECT_EQ(declarations, VORFillDictionary::Declarations().size());
  EXPECT_EQ(bindings, VORFillDictionary::Bindings().size());
}

TEST(ModuleLoading, RefusesNamesThatAreNotPlainModuleNames) {
  // A well-formed name that leads to no module gives E_FAIL. A name with a path in it, an empty
  // one and a null one give E_INVALIDARG. Both slash and backslash count as path separators.
  struct Case {
    const char* name;
    HRESULT expected;
  } cases[] = {{"NoSuchModule", E_FAIL},   {"../bin/Mel3DInfrastructure", E_INVALIDARG},
               {"/tmp/evil", E_INVALIDARG}, {"", E_INVALIDARG},
               {nullptr, E_INVALIDARG},     {"dir\\Mel3DInfrastructure", E_INVALIDARG}};
  // A null name must not reach the stream as a C string, hence the substitute text.
  for (const Case& c : cases) EXPECT_EQ(c.expected, VORLoadModule(c.name)) << (c.name ? c.name : "null");
}

TEST(ModuleTable, HasNullMarkersAndEveryEntryAnswersTheModule) {
  const VOROMModule* module = LoadModule();
  ASSERT_NE(nullptr, module);
  const VOROMModuleInfo& info = module->Info();
  ASSERT_NE(nullptr, info.begin);
  // The loop below relies on this order: begin points at the leading marker and end at the
  // trailing one, not past it. A table with 16 entries would have end == begin + 17.
  ASSERT_LT(info.begin, info.end);
  EXPECT_EQ(nullptr, *info.begin);
  EXPECT_EQ(nullptr, *info.end);
  int entries = 0;
  // Starts one past the leading marker and stops before the trailing one, so a null met in between
  // is an error.
  for (const VORRegistrationFunction* entry = info.begin + 1; entry < info.end; ++entry) {
    // An ASSERT, because the next line calls through the pointer. The message gives the entry's
    // index from begin: the first entry is 1, as the marker takes place 0.
    ASSERT_NE(nullptr, *entry) << "entry " << entries + 1;
    EXPECT_EQ(module, (*entry)()) << "entry " << entries + 1;
    ++entries;
  }
  // Only a lower bound, equal to the number of interfaces listed in the next test, so further
  // entries do not break it.
  EXPECT_GE(entries, 16);
  EXPECT_EQ(0, module->StrayRegistrations());
}

TEST(ModuleTable, DeclaresItsSixteenInterfacesWithTheirIdentifiersInTableOrder) {
  const VOROMModule* module = LoadModule();
  ASSERT_NE(nullptr, module);
  // The lists are compared element by element, so a moved entry fails just like a missing, extra
  // or misspelt one.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"VORIMel3DBoxClipping", "74AD1BD5-25A7-4B71-BD28-92FD78DA351F"},
      {"VORIMel3DBoxClippingPrivate", "B543C9AD-11BC-4A99-B633-C1D082C1957A"},
      {"VORIMel3DClippingBoxObjectDescription", "8C33EE61-0E8D-4301-97D5-D0F4BA9D5326"},
      {"VORIMel3DClippingPrivate", "E95C03FE-B0B2-4F57-8E8A-ED8EFEEF5469"},
      {"VORIMel3DClippingSpaceObjectDescription", "ACDD57C0-5211-4E88-B37C-E05240459BCB"},
      {"VORIMel3DClippingVolumeResult", "B2EEA804-5BD6-43E1-A367-D3D7B29961EA"},
      {"VORIMelBansen3DViewpoint", "B0BF6B4D-B9EC-4221-A134-EFFD508B84EE"},
      {"VORIMelBansenDisplayEditor", "0391F819-726B-4C2B-AAB2-F025CEE5B07B"},
      {"VORIMelBansenVisuPriv", "87CF3B6F-4D6C-4B6F-B268-7F582570A6EA"},
      {"VORIMelBreakoutClippingManager", "B11656F2-468E-49E6-A38E-E94244458956"},
      {"VORIMelBreakoutDescription", "93DC298E-01CF-482D-B8A3-2FF91822C1B9"},
      {"VORIMelBreakoutDescriptionAccess", "270A0E67-D716-4183-87E4-3A1FE768AC18"},
      {"VORIMelBreakoutModificationSender", "27A98E78-41BF-49F8-AE52-B2DC34A20E2A"},
      {"VORIMelGridManager", "B16ECC61-1CF6-4D40-99E1-6B66FE605711"},
      {"VORIMelViewBox", "87DA1B07-DDB2-4104-883C-13E2D8E712A2"},
      {"VORIMelVolumeResultBuilder", "685EA89D-A110-4D48-83F0-291706993481"},
  };
  std::vector<std::pair<std::string, std::string>> declared;
  for (const VORDictionaryDeclaration& decl : VORFillDictionary::Declarations()) {
    if (decl.module != module) continue;
    // The text form has 32 hexadecimal digits in groups of 8-4-4-4-12 and four hyphens, 36
    // characters in all, plus the closing null.
    char id[37];
    VORFormatIID(decl.id, id);
    declared.emplace_back(decl.interfaceMeta->Name(), id);
    // The interface's meta-class holds the same identifier and the module's framework.
    EXPECT_TRUE(decl.interfaceMeta->Id() == decl.id);
    EXPECT_STREQ("Mel3DInfrastructure", decl.interfaceMeta->Framework());
  }
  EXPECT_EQ(expected, declared);
}

TEST(ModuleTable, BindsTheThreeDClippingClassesInTableOrder) {
  const VOROMModule* module = LoadModule();
  ASSERT_NE(nullptr, module);
  // Pairs of class and interface. A class appears once for each interface it is bound to, as
  // VOREMel3DClippingBase does seven times, and one interface may be bound to several classes, as
  // VORIMelVolumeResultBuilder is.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"VOREMel3DClippingBase", "VORIMel3DClipping"},
      {"VOREMel3DClippingBase", "VORIMel3DClippingObservable"},
      {"VOREMel3DClippingBase", "VORIMel3DClippingPrivate"},
      {"VOREMel3DClippingBase", "VORIIsolate"},
      {"VOREMel3DClippingBase", "VORIMel3DBoxClippingPrivate"},
      {"VOREMel3DClippingBase", "VORIMelBreakoutClippingManager"},
      {"VOREMel3DClippingBase", "VORIMelBreakoutModificationSender"},
      {"VOREMel3DClippingBoxObjectDescription", "VORIMel3DClippingBoxObjectDescription"},
      {"VOREMel3DClippingSpaceObjectDescription", "VORIMel3DClippingSpaceObjectDescription"},
      {"VOREMel3DClippingVolumeResult", "VORIMel3DClippingVolumeResult"},
      {"VOREMelBreakoutDescrVolumeResultBuilder", "VORIMelVolumeResultBuilder"},
      {"VOREMelBreakoutDescription", "VORIMelBreakoutDescription"},
      {"VOREMelBreakoutDescriptionAccess", "VORIMelBreakoutDescriptionAccess"},
      {"VOREMelBreakoutDescriptionSynchronizeExternal", "VORISynchronizeExternal"},
      {"VOREMelSpaceObjectDescrVolumeResultBuilder", "VORIMelVolumeResultBuilder"},
      {"VOREMelSynchronizeExternalSpaceObjectDescription", "VORISynchronizeExternal"},
      {"VORExtHybridBody3DSpaceClipping", "VORIMel3DSpaceClipping"},
  };
  std::vector<std::pair<std::string, std::string>> bound;
  for (const VORDictionaryBinding& b : VORFillDictionary::Bindings()) {
    if (b.module != module) continue;
    std::string name = b.classMeta->Name();
    // rfind from position 0 can match only at the start, so each test asks whether the name begins
    // with the prefix. Bindings of the module's other classes are passed over, but a new class
    // whose name starts with one of these prefixes must also be added to the expected list.
    if (name.rfind("VOREMel3DClipping", 0) == 0 || name.rfind("VOREMelSynchronizeExternal", 0) == 0 ||
        name.rfind("VOREMelBreakout", 0) == 0 || name.rfind("VOREMelSpaceObjectDescr", 0) == 0 ||
        name.rfind("VORExtHybridBody3D", 0) == 0)
      bound.emplace_back(name, b.interfaceMeta->Name());
  }
  EXPECT_EQ(expected, bound);
}
