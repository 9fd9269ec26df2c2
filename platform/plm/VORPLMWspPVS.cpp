/*
 * Creates workspace filter features and hands back what was stored on them: the result is held
 * strongly, the filtered product weakly, so a filter does not keep its product loaded.
 */
#include "VORPLMWspPVS.h"

#include "VOROsmSUHandler.h"
#include "VORSpecCatalog.h"

VOR_IMPLEMENT_CLASS(VORPLMWspPVS, DataExtension, VORIWSPPVS, "PCCMemPLMWspSpecPVS")
VOR_REGISTER_BOA(0801, VORIWSPPVS, VORPLMWspPVS)

VORBaseUnknown_var VORPLMWspPVS::CreateFilter(VORBaseUnknown* iContainer, const char* iName) {
  // The static runs this once, on the first call, so the startup is defined before the handler
  // below instantiates it.
  static const bool defined = [] { return SUCCEEDED(VORSpecCatalog::DefineStartup(kCatalog, kType, nullptr, {})); }();
  (void)defined;
  VORBaseUnknown_var filter;
  VOROsmSUHandler(kType, "", kCatalog).Instanciate(filter, iContainer, VORUnicodeString(iName));
  return filter;
}

HRESULT VORPLMWspPVS::GetResult(VORBaseUnknown_var& oResult) {
  oResult = _result;
  // Having no result yet is S_FALSE, not a failure, unlike a missing root below.
  return oResult ? S_OK : S_FALSE;
}

HRESULT VORPLMWspPVS::GetFilteredRoot(VORBaseUnknown_var& oRoot) {
  oRoot = _root.Get();
  return oRoot ? S_OK : E_FAIL;
}
