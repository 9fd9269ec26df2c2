// Links of features to PLM objects: the virtual object descriptor behind a link attribute.
#pragma once
#include "VORVar.h"

class VOR_EXPORT VORSpecLinkServices {
 public:
  // A new descriptor of what the universal link at the position designates: S_OK; S_FALSE (null) when the
  // attribute holds no link; VOR_E_LINK_TARGET_DELETED (null) when the link no longer resolves; E_FAIL otherwise.
  static HRESULT GetVODescriptor(VORBaseUnknown* iFeature, const char* iAttributeName, int iPosition,
                                 VORBaseUnknown_var& oDescriptor, int iMode, void* iReserved1, void* iReserved2);
};
