/*
 * Ties the controller interface to its base and its identifier.
 */
#include "VORIDftFrameMiniBoxController.h"

VOR_IMPLEMENT_INTERFACE(VORIDftFrameMiniBoxController, VORBaseUnknown, "CB1995F6-6150-4068-B963-76031C352FF6")
