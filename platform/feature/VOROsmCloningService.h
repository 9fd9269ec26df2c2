// Copies of features.
#pragma once
#include "VORVar.h"

class VOR_EXPORT VOROsmCloningService {
 public:
  // A new feature of the same type in the target container (the feature's own when null), with a copy of every
  // attribute value: feature references and links point at the same objects as the original's.
  static HRESULT SimpleClone(VORBaseUnknown* iFeature, VORBaseUnknown_var& oClone, VORBaseUnknown* iTargetContainer = nullptr);
};
