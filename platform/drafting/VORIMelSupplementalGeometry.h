// Marks a product reference that holds the supplemental geometry of a drawing (objects drawn beside the product).
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMelSupplementalGeometry : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelSupplementalGeometry)
};
VOR_DECLARE_HANDLE(VORIMelSupplementalGeometry)
