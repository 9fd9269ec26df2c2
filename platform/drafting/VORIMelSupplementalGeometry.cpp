/*
 * Binds the marker interface to its identifier, deriving from VORBaseUnknown.
 */
#include "VORIMelSupplementalGeometry.h"

VOR_IMPLEMENT_INTERFACE(VORIMelSupplementalGeometry, VORBaseUnknown, "243A3D4C-402B-49FD-84A1-2B3A1A1EF998")
