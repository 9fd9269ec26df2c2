// Access to the stored data of a breakout.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelBreakoutDescriptionAccess;

class VOR_EXPORT VORIMelBreakoutDescriptionAccess : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBreakoutDescriptionAccess)
};
VOR_DECLARE_HANDLE(VORIMelBreakoutDescriptionAccess)
