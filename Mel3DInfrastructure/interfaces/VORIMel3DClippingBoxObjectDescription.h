// The stored description of a clipping box.
#pragma once
#include "VORClassMacros.h"

extern VOR_EXPORT const IID IID_VORIMel3DClippingBoxObjectDescription;

class VOR_EXPORT VORIMel3DClippingBoxObjectDescription : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIMel3DClippingBoxObjectDescription)
};
VOR_DECLARE_HANDLE(VORIMel3DClippingBoxObjectDescription)
