// The grid manager of a window.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelGridManager;

class VOR_EXPORT VORIMelGridManager : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelGridManager)
};
VOR_DECLARE_HANDLE(VORIMelGridManager)
