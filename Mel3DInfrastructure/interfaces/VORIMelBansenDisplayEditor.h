// Editor of a grid's display, implemented by another module.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelBansenDisplayEditor;

class VOR_EXPORT VORIMelBansenDisplayEditor : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelBansenDisplayEditor)
};
VOR_DECLARE_HANDLE(VORIMelBansenDisplayEditor)
