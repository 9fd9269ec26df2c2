// Catalogs of startups, read from plain text files:
//   # comment
//   startup <Type> [: <SuperType>]
//     attribute <Name> <integer|double|boolean|string|spec|external|link> [list] [= <default>]
// A catalog is found by its file name (never a path) in the folders added here, then in VOR_CATALOG_PATH,
// then beside the platform library.
#pragma once
#include <string>
#include <vector>

#include "VORISpecAttrKey.h"

struct VORSpecAttrDefinition {
  std::string name;
  VORSpecAttrType type = tk_unknown;
  bool list = false;
  std::string defaultValue;  // as written in the catalog; empty for none
};

class VOR_EXPORT VORSpecCatalog {
 public:
  static void AddSearchFolder(const char* iFolder);
  // Reads a catalog now (it is also read on first use). S_OK, or E_FAIL with a message for a bad line.
  static HRESULT Load(const char* iCatalogName, std::string* oMessage = nullptr);
  // Defines or extends a startup from code (tests and hosts).
  static HRESULT DefineStartup(const char* iCatalogName, const char* iType, const char* iSuperType,
                               const std::vector<VORSpecAttrDefinition>& iAttributes);
  static int HasStartup(const char* iCatalogName, const char* iType);
};
