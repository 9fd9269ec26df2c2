// What a part shows: its visible features.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

class VOR_EXPORT VORMecModServices {
 public:
  // The features below the part of that dimension that are neither hidden nor absorbed, in tree order;
  // E_INVALIDARG without a part.
  static HRESULT GetVisibleFeatures(VORBaseUnknown* iPart, int iDimension, VORListValVORBaseUnknown_var& oFeatures);
};
