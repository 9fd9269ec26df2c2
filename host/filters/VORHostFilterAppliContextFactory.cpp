/*
 * Makes a new context on each call, whichever filter is passed in.
 */
#include "VORHostFilterAppliContextFactory.h"

#include "VORHostFilterAppliContext.h"

VOR_IMPLEMENT_CLASS(VORHostFilterAppliContextFactory, CodeExtension, VORIPlxFilterAppliContextFactory,
                    "PlxLayoutContainer")
VOR_REGISTER_BOA(0301, VORIPlxFilterAppliContextFactory, VORHostFilterAppliContextFactory)

HRESULT VORHostFilterAppliContextFactory::CreateFilterAppliContext(VORBaseUnknown*, VORBaseUnknown_var& oContext) {
  // Attach takes over the reference that comes with new; a failed nothrow allocation leaves
  // oContext null.
  oContext.Attach(new (std::nothrow) VORHostFilterAppliContext());
  return oContext ? S_OK : E_OUTOFMEMORY;
}
