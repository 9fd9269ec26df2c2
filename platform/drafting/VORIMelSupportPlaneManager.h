// Marks a product reference that holds the support planes of a drawing's views.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT VORIMelSupportPlaneManager : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelSupportPlaneManager)
};
VOR_DECLARE_HANDLE(VORIMelSupportPlaneManager)
