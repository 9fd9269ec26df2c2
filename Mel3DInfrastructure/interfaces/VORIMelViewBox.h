// The three-dimensional box of a layout view.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMelViewBox;

class VOR_EXPORT VORIMelViewBox : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMelViewBox)
};
VOR_DECLARE_HANDLE(VORIMelViewBox)
