// The process-wide table of catalogs and their startups: where catalog files are looked for, how they are read and
// taken in (all of a file or nothing), and the late types and supertypes their startups get.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "VORSpecCatalogParser.h"
#include "VORSpecStartupType.h"

class VORSpecCatalogRegistry {
 public:
  static VORSpecCatalogRegistry& Get();

  void AddSearchFolder(const char* iFolder);
  HRESULT Load(const char* iCatalogName, std::string* oMessage);
  HRESULT Define(const char* iCatalogName, const char* iType, const char* iSuperType,
                 const std::vector<VORSpecAttrDefinition>& iAttributes, std::string* oMessage);
  int HasStartup(const char* iCatalogName, const char* iType);
  // The startup with its layout frozen, ready to make features; null for an unknown catalog or startup. When the
  // catalog cannot be read, oMessage says why (a bad line as "<catalog>:<line>: <reason>").
  VORSpecStartupType* Prepare(const char* iCatalogName, const char* iType, std::string& oMessage);

  static bool IsValidName(const char* iCatalogName);

 private:
  struct Catalog {
    std::unordered_map<std::string, std::unique_ptr<VORSpecStartupType>> startups;
  };

  VORSpecCatalogRegistry() = default;
  VORSpecStartupType* _Find(const std::string& iCatalogName, const std::string& iType, std::string& oMessage);
  // S_OK when the catalog is known now; S_FALSE when no file of that name exists.
  HRESULT _LoadLocked(const std::string& iCatalogName, std::string& oMessage);
  HRESULT _Install(const std::string& iCatalogName, const std::vector<VORSpecCatalogParser::Startup>& iStartups,
                   std::string& oMessage);
  // The types of the batch whose supertypes lead back to themselves.
  std::unordered_set<std::string> _TypesOnCycles(const std::vector<VORSpecCatalogParser::Startup>& iBatch) const;
  void _Freeze(VORSpecStartupType* iStartup);
  std::string _FindFile(const std::string& iCatalogName) const;

  std::recursive_mutex _mutex;
  std::vector<std::string> _folders;
  std::map<std::string, Catalog> _catalogs;
  std::unordered_map<std::string, VORSpecStartupType*> _byType;
};
