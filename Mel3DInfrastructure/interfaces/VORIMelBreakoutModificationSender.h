// Sends the modification notices of breakouts.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelBreakoutModificationSender;

class VOR_EXPORT VORIMelBreakoutModificationSender : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBreakoutModificationSender)
};
VOR_DECLARE_HANDLE(VORIMelBreakoutModificationSender)
