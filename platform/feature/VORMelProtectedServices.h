// Deletion of features: the delete event is sent, then every feature that the feature's aggregating attributes hold
// and no other aggregating attribute does is removed through its LifeCycleObject (remove with 1 while its container
// closes, 0 otherwise), whose default comes back here, and deleted the same way (its event after its father's);
// each leaves its container and every list or reference that holds it, its attributes are emptied, and handles on
// it answer IsNull from then on.
#pragma once
#include "VORBaseUnknown.h"

class VOR_EXPORT VORMelProtectedServices {
 public:
  // S_OK; E_FAIL for null or a feature already deleted.
  static HRESULT DeleteSpec(VORBaseUnknown* iFeature);
};
