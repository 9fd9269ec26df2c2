// Deletion of features: the delete event is sent, the feature leaves its container and every list or
// reference that holds it, its attributes are emptied, and handles on it answer IsNull from then on.
#pragma once
#include "VORBaseUnknown.h"

class VOR_EXPORT VORMelProtectedServices {
 public:
  // S_OK; E_FAIL for null or a feature already deleted.
  static HRESULT DeleteSpec(VORBaseUnknown* iFeature);
};
