/*
 * Declares the space object as an implementation of VORIMel3DSpaceClipping.
 */
#include "VORHostSpaceObject.h"

VOR_IMPLEMENT_CLASS(VORHostSpaceObject, Implementation, VORIMel3DSpaceClipping)
