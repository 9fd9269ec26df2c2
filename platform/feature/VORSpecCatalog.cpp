/*
 * Passes its calls on to the one VORSpecCatalogRegistry of the process, which holds the catalogs,
 * the search folders and the lock, so nothing is kept here and callers anywhere see the same
 * startups. The name check needs no registry object and reads no catalog.
 */
#include "VORSpecCatalog.h"

#include "VORSpecCatalogRegistry.h"

void VORSpecCatalog::AddSearchFolder(const char* iFolder) { VORSpecCatalogRegistry::Get().AddSearchFolder(iFolder); }

HRESULT VORSpecCatalog::Load(const char* iCatalogName, std::string* oMessage) {
  return VORSpecCatalogRegistry::Get().Load(iCatalogName, oMessage);
}

HRESULT VORSpecCatalog::DefineStartup(const char* iCatalogName, const char* iType, const char* iSuperType,
                                      const std::vector<VORSpecAttrDefinition>& iAttributes, std::string* oMessage) {
  return VORSpecCatalogRegistry::Get().Define(iCatalogName, iType, iSuperType, iAttributes, oMessage);
}

int VORSpecCatalog::HasStartup(const char* iCatalogName, const char* iType) {
  return VORSpecCatalogRegistry::Get().HasStartup(iCatalogName, iType);
}

int VORSpecCatalog::IsValidName(const char* iCatalogName) {
  return VORSpecCatalogRegistry::IsValidName(iCatalogName) ? 1 : 0;
}
