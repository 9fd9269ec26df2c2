// Builds and stores the mesh of a clipping volume.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelVolumeResultBuilder;

class VOR_EXPORT VORIMelVolumeResultBuilder : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelVolumeResultBuilder)
};
VOR_DECLARE_HANDLE(VORIMelVolumeResultBuilder)
