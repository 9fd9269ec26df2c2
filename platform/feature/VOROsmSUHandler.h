// Instantiates features from the startups of a catalog.
#pragma once
#include "VORIContainer.h"
#include "VORString.h"

class VOR_EXPORT VOROsmSUHandler {
 public:
  VOROsmSUHandler(const char* iStartupType, const char* iClientId, const char* iCatalogName);
  // S_OK when the catalog was found and holds the startup.
  HRESULT IsValid() const;
  // A new feature of the startup's type in the container: its attributes hold the startup's defaults.
  // E_FAIL (and a null feature) for an unknown catalog or startup, or a null or closing container.
  HRESULT Instanciate(VORBaseUnknown_var& oFeature, VORBaseUnknown* iContainer, const VORUnicodeString& iName);

 private:
  std::string _startupType;
  std::string _clientId;
  std::string _catalogName;
};
