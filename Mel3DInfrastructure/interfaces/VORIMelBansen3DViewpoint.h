// The 3D viewpoint of a grid; declared for other modules.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelBansen3DViewpoint;

class VOR_EXPORT VORIMelBansen3DViewpoint : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBansen3DViewpoint)
};
VOR_DECLARE_HANDLE(VORIMelBansen3DViewpoint)
