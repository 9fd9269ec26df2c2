/*
 * Binds the synchronisation interface to the identifier it is queried by.
 */
#include "VORISynchronizeExternal.h"

VOR_IMPLEMENT_INTERFACE(VORISynchronizeExternal, VORBaseUnknown, "D7EF802F-3135-4C83-B54E-2544EC67FB1D")
