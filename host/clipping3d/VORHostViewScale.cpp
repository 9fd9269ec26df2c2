/*
 * Registers the inherited positioning on "ViewPlx" views under VORIDftViewPositioning.
 */
#include "VORHostViewScale.h"

VOR_IMPLEMENT_CLASS(VORHostViewScale, DataExtension, VORHostViewPositioning, "ViewPlx")
VOR_REGISTER_BOA(0467, VORIDftViewPositioning, VORHostViewScale)
