// Reads the text of a catalog (the format of VORSpecCatalog.h) into startup definitions; stops at the first bad line.
// Exported for the catalog fuzz target.
#pragma once
#include <string>
#include <vector>

#include "VORSpecCatalog.h"

class VOR_EXPORT VORSpecCatalogParser {
 public:
  struct Startup {
    std::string type;
    std::string superType;
    std::vector<VORSpecAttrDefinition> attributes;
    int line = 0;
  };

  // S_OK, or E_FAIL with "<catalog>:<line>: <reason>" in oMessage.
  static HRESULT Parse(const std::string& iText, const std::string& iCatalogName, std::vector<Startup>& oStartups,
                       std::string& oMessage);
  // The attribute type of a catalog word, tk_unknown for none.
  static VORSpecAttrType TypeOfWord(const std::string& iWord);
};
