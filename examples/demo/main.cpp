// The example program: loads the module through the runtime and shows what it made known to the dictionary.
#include <cstdio>
#include <cstring>

#include "DemoSections.h"
#include "VORFillDictionary.h"
#include "VOROMModule.h"

namespace {
void PrintModuleSection(const VOROMModule* iModule) {
  std::printf("== Interfaces the module declared ==\n");
  int count = 0;
  for (const VORDictionaryDeclaration& decl : VORFillDictionary::Declarations()) {
    // The dictionary is shared by whatever modules are loaded, so entries of others are passed
    // over and do not use up a number.
    if (decl.module != iModule) continue;
    // Room for the 36 characters of an identifier in its usual hyphenated form and the closing
    // zero.
    char id[37];
    VORFormatIID(decl.id, id);
    std::printf("  %2d. %-42s %s\n", ++count, decl.interfaceMeta->Name(), id);
  }
  std::printf("== Bindings the module registered ==\n");
  int bindings = 0;
  for (const VORDictionaryBinding& b : VORFillDictionary::Bindings()) {
    if (b.module != iModule) continue;
    std::printf("  %2d. %-42s -> %s\n", ++bindings, b.classMeta->Name(), b.interfaceMeta->Name());
  }
  // Says so explicitly when no binding belongs to the module, so that an empty list is not taken
  // for lost output.
  if (!bindings) std::printf("  (none yet)\n");
}
}  // namespace

int main() {
  // Has to come first: the dictionary lists read below, and the sections after them, depend on
  // what loading the module registers.
  if (FAILED(VORLoadModule("Mel3DInfrastructure"))) {
    std::fprintf(stderr, "cannot load the module Mel3DInfrastructure\n");
    return 1;
  }
  // The module is the one whose table declared the view box interface.
  const VOROMModule* module = nullptr;
  // The search does not stop at a match, so if several modules declared this interface, the last
  // one in the list would be taken.
  for (const VORDictionaryDeclaration& decl : VORFillDictionary::Declarations())
    if (std::strcmp(decl.interfaceMeta->Name(), "VORIMelViewBox") == 0) module = decl.module;
  if (!module) {
    std::fprintf(stderr, "the module declared nothing\n");
    return 1;
  }
  // One entry of the table's range is left out of the count. The pointer difference is cast
  // because %d expects an int.
  std::printf("Module Mel3DInfrastructure loaded: %d registration functions in its table\n",
              static_cast<int>(module->Info().end - module->Info().begin - 1));
  PrintModuleSection(module);
  PrintFilterSection();
  PrintObjectListSection();
  PrintFilterLinkSection();
  PrintAnnotationSection();
  PrintPartFilterableSection();
  PrintFilterableStoreSection();
  PrintBackgroundSection();
  PrintClippingSection();
  PrintSectionProfileSection();
  PrintFramingSection();
  PrintGridSection();
  PrintVolumeSection();
  return 0;
}
