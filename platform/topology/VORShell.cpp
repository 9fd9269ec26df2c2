/*
 * Creates shells with a fixed closed flag, or null without memory.
 */
#include "VORShell.h"

#include <new>

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORShell, Implementation, VORDomain)

VORShell* VORShell::Create(bool iClosed) { return new (std::nothrow) VORShell(iClosed); }
