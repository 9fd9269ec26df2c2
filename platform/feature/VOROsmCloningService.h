// Copies of features.
#pragma once
#include "VORVar.h"

class VOR_EXPORT VOROsmCloningService {
 public:
  // A new feature of the same type in the target container (the feature's own when null), with a copy of every
  // attribute value, and a copy of what it owns (what its aggregating attributes hold and whose father it is), of
  // what that owns in turn, and so on, each once: two aggregators never share what one of them owns. In the
  // copies, aggregating entries hold the copies and each copy's father is the copy of its original's father; the
  // clone itself has no father. Plain feature references, external links and universal links point at the same
  // objects as the original's. S_OK; E_FAIL for no feature, a deleted one or a container that is closed or none;
  // E_OUTOFMEMORY when a copy cannot be made, and then nothing is copied.
  static HRESULT SimpleClone(VORBaseUnknown* iFeature, VORBaseUnknown_var& oClone, VORBaseUnknown* iTargetContainer = nullptr);
};
