// Display of a grid, implemented by the module that draws grids.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelBansenVisuPriv;

class VOR_EXPORT VORIMelBansenVisuPriv : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBansenVisuPriv)
};
VOR_DECLARE_HANDLE(VORIMelBansenVisuPriv)
