// The test program is a module of its own: it binds the test-only extensions below.
#include "VORClassMacros.h"

VOR_DEFINE_MODULE()
