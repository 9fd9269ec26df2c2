/*
 * Creates features from a startup looked up by catalog and type name. The handler keeps only the
 * names; each call asks the catalog registry afresh, and a new feature is adopted by its container
 * before the caller receives it.
 */
#include "VOROsmSUHandler.h"

#include "VORSpecCatalogRegistry.h"
#include "VORSpecContainerImpl.h"
#include "VORSpecObjectImpl.h"
#include "VORSysLog.h"

// Null names become empty strings, because a std::string cannot be built from a null pointer.
VOROsmSUHandler::VOROsmSUHandler(const char* iStartupType, const char* iClientId, const char* iCatalogName)
    : _startupType(iStartupType ? iStartupType : ""),
      _clientId(iClientId ? iClientId : ""),
      _catalogName(iCatalogName ? iCatalogName : "") {}

HRESULT VOROsmSUHandler::IsValid() const {
  return VORSpecCatalogRegistry::Get().HasStartup(_catalogName.c_str(), _startupType.c_str()) ? S_OK : E_FAIL;
}

HRESULT VOROsmSUHandler::Instanciate(VORBaseUnknown_var& oFeature, VORBaseUnknown* iContainer,
                                     const VORUnicodeString& iName) {
  oFeature = nullptr;
  std::string message;
  VORSpecStartupType* startup =
      VORSpecCatalogRegistry::Get().Prepare(_catalogName.c_str(), _startupType.c_str(), message);
  // Callers see only a null feature: the log keeps why the catalog could not be read.
  if (!startup && !message.empty()) VORSysLogError(("no feature of startup \"" + _startupType + "\": " + message).c_str());
  // The container is examined after the catalog, so a catalog problem is logged even when the
  // container is unusable too.
  VORSpecContainerImpl* container = VORSpecContainerImpl::_From(iContainer);
  if (!startup || !container || !container->_IsOpen()) return E_FAIL;
  VORSpecObjectImpl* feature = new (std::nothrow) VORSpecObjectImpl(startup, iName);
  if (!feature) return E_OUTOFMEMORY;
  container->_Adopt(feature);
  oFeature.Attach(feature);
  return S_OK;
}
