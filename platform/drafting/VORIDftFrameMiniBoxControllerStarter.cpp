/*
 * Ties the starter interface to its base and its identifier.
 */
#include "VORIDftFrameMiniBoxControllerStarter.h"

VOR_IMPLEMENT_INTERFACE(VORIDftFrameMiniBoxControllerStarter, VORBaseUnknown, "9094171F-0D1D-4E9A-9B82-4714A885545B")
