#include "VORIMelTolerancesManager.h"

// Binds the tolerance interface to the identifier given here.
VOR_IMPLEMENT_INTERFACE(VORIMelTolerancesManager, VORBaseUnknown, "7504B993-3405-41E6-A50A-CDB8F6C3055A")
