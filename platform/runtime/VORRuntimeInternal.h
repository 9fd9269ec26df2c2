// Hooks between the runtime's own pieces; not for callers of the runtime.
#pragma once
#include "VORBaseUnknown.h"

// The dictionary's answer for an interface of a principal object, with a reference for the caller, or null.
VORBaseUnknown* VORDictionaryQuery(VORBaseUnknown* iPrincipal, const IID& iIID);
// Drops the callbacks an object publishes or receives; called as it dies.
void VORCallbackRegistryForget(VORBaseUnknown* iObject);
// Runs the registration tables of the modules built since the last call.
void VORRegisterPendingModules();
