// The volume and breakout classes sit at their places in the module's registration table, with their kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VORFillDictionary.h"
#include "VORIMel3DClippingVolumeResult.h"

namespace {

// One shape serves both the expected rows and the bindings read from the dictionary. The -1 stands
// only in expected rows, since the bindings read carry the kind their class reports.
struct Entry {
  std::string className, interfaceName;
  int kind;  // -1: a neighbour, whose kind is not looked at
};

TEST(VolumeRegistration, EntriesComeInTableOrderBetweenTheirNeighbours) {
  // The module's own bindings, in the order its table made them.
  const VOROMModule* module = nullptr;
  // The module is recognised by one interface it declares. Without a match the pointer stays null,
  // and the assertion below ends the test before bindings are filtered by it.
  for (const VORDictionaryDeclaration& decl : VORFillDictionary::Declarations())
    if (decl.interfaceMeta == VORIMel3DClippingVolumeResult::MetaObject()) module = decl.module;
  ASSERT_NE(nullptr, module);
  std::vector<Entry> bindings;
  for (const VORDictionaryBinding& binding : VORFillDictionary::Bindings())
    if (binding.module == module)
      bindings.push_back({binding.classMeta->Name(), binding.interfaceMeta->Name(), binding.classMeta->Kind()});
  const std::vector<Entry> expected = {
      {"VOREMel3DClippingBoxObjectDescription", "VORIMel3DClippingBoxObjectDescription", -1},  // 24
      {"VOREMel3DClippingVolumeResult", "VORIMel3DClippingVolumeResult", 2},                  // 26
      {"VOREMelBreakoutDescrVolumeResultBuilder", "VORIMelVolumeResultBuilder", 4},
      {"VOREMelBreakoutDescription", "VORIMelBreakoutDescription", 2},
      {"VOREMelBreakoutDescriptionAccess", "VORIMelBreakoutDescriptionAccess", 2},
      {"VOREMelBreakoutDescriptionSynchronizeExternal", "VORISynchronizeExternal", 4},  // 30
      {"VOREFilterPlxVisuFilterAccessBase", "VORIPlxVisuFilterableListener", -1},         // 43
      {"VORExtHybridBody3DSpaceClipping", "VORIMel3DSpaceClipping", 3},                  // 44
  };
  // This matches in order, not by position: the index moves on only at a match, so other bindings
  // may stand between two expected ones. If the fourth row is missing or comes too early, the
  // index stays at 3 and the message names that row.
  std::size_t at = 0;
  for (const Entry& binding : bindings)
    if (at < expected.size() && binding.className == expected[at].className &&
        binding.interfaceName == expected[at].interfaceName) {
      // A wrong kind is reported here but the row still counts as found, so it does not also show
      // up as missing.
      if (expected[at].kind >= 0) {
        EXPECT_EQ(expected[at].kind, binding.kind) << binding.className;
      }
      ++at;
    }
  EXPECT_EQ(expected.size(), at) << "missing or out of order: " << (at < expected.size() ? expected[at].className : "");
  // Entry 30 directly follows 29, and 44 directly follows 43.
  for (std::size_t i = 1; i < bindings.size(); ++i) {
    // The ordered match above lets other bindings slip in between, so direct neighbours are
    // checked here. The loop starts at 1 because it looks back by one.
    if (bindings[i].className == "VOREMelBreakoutDescriptionSynchronizeExternal") {
      EXPECT_EQ("VOREMelBreakoutDescriptionAccess", bindings[i - 1].className);
    }
    if (bindings[i].className == "VORExtHybridBody3DSpaceClipping") {
      EXPECT_EQ("VORIPlxVisuFilterableListener", bindings[i - 1].interfaceName);
    }
  }
}

}  // namespace
