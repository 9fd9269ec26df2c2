// Catalogs of startups, read from plain text files:
//   # comment
//   startup <Type> [: <SuperType>]
//     attribute <Name> <integer|double|boolean|string|spec|external|link> [list] [aggregate] [= <default>]
// A default is a value of the type (booleans: true, false, 1, 0; a string may be quoted); a list takes its
// entries separated by commas. Feature references, external links and links take no default. An aggregating
// feature reference (spec ... aggregate) makes the holder the father of the features it holds, and owns them: they
// are deleted with the holder, or when the attribute lets them go (unset, remove, or a write over them that their
// writer does not hold on to), unless another aggregating attribute holds them too, each through its own
// LifeCycleObject removal. A plain one owns nothing.
// A startup inherits the attributes of its supertype when that is a startup whose catalog has been read by the time
// the first feature of the subtype is made; every startup type derives, in the end, from the root late type
// "VORSpecObject". An attribute of a subtype hides one of the same name of its supertype.
// A catalog is found by its file name (never a path) in the folders added here, then in the folders of
// VOR_CATALOG_PATH (separated by ':'), then beside the platform library.
#pragma once
#include <string>
#include <vector>

#include "VORISpecAttrKey.h"

struct VORSpecAttrDefinition {
  std::string name;
  VORSpecAttrType type = tk_unknown;
  bool list = false;
  bool aggregate = false;    // feature references only: the holder becomes the father
  std::string defaultValue;  // as written in the catalog; empty for none
};

class VOR_EXPORT VORSpecCatalog {
 public:
  static void AddSearchFolder(const char* iFolder);
  // Reads a catalog now (it is also read on first use; a catalog already read is not read again). S_OK, or
  // E_FAIL with a message for a missing file or a bad line; a catalog with a bad line is not taken at all.
  static HRESULT Load(const char* iCatalogName, std::string* oMessage = nullptr);
  // Defines or extends a startup from code (tests and hosts); the catalog's file, if there is one, is read first.
  // A startup cannot be extended once a feature of it, or of a subtype, has been made.
  static HRESULT DefineStartup(const char* iCatalogName, const char* iType, const char* iSuperType,
                               const std::vector<VORSpecAttrDefinition>& iAttributes,
                               std::string* oMessage = nullptr);
  static int HasStartup(const char* iCatalogName, const char* iType);
  // A name a catalog may have: not empty, no '/' nor '\\', no "..".
  static int IsValidName(const char* iCatalogName);
  // The root late type of every startup type.
  static const char* RootType() { return "VORSpecObject"; }
};
