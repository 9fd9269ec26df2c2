// The platform is a module like any other: its own bindings (default extensions of features and the like)
// go through its registration table.
#include "VORClassMacros.h"

VOR_DEFINE_MODULE()
