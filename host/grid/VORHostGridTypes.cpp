#include "VORHostGridTypes.h"

#include <string>

#include "VORSpecCatalog.h"
#include "VORSysLog.h"

HRESULT VORHostGridTypes::Define() {
  static HRESULT defined = [] {
    std::string message;
    VORSpecAttrDefinition grid;
    grid.name = kGridAttribute;
    grid.type = tk_specobject;
    // The view owns its grid: it goes with the view.
    grid.aggregate = true;
    if (FAILED(VORSpecCatalog::Load("LayoutViews.feat", &message)) ||
        FAILED(VORSpecCatalog::DefineStartup(kCatalog, kGridViewType, "ViewPlx", {grid}, &message)) ||
        FAILED(VORSpecCatalog::DefineStartup(kCatalog, kWorkingSupportType, nullptr, {}, &message))) {
      VORSysLogError(("host grid types: " + message).c_str());
      return E_FAIL;
    }
    return S_OK;
  }();
  return defined;
}
