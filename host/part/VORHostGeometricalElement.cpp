/*
 * Ties VORIGeometricalElement to "HostWirePoint" features by registration alone, with no behaviour
 * added.
 */
#include "VORHostGeometricalElement.h"

VOR_IMPLEMENT_CLASS(VORHostGeometricalElement, CodeExtension, VORIGeometricalElement, "HostWirePoint")
VOR_REGISTER_BOA(0340, VORIGeometricalElement, VORHostGeometricalElement)
