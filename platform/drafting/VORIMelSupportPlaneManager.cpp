#include "VORIMelSupportPlaneManager.h"

// Binds this marker interface to its own, distinct identifier.
VOR_IMPLEMENT_INTERFACE(VORIMelSupportPlaneManager, VORBaseUnknown, "CDD5C21B-EF9F-4263-AC3B-103DF440DAD4")
