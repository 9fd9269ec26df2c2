// The father of a feature, held by a handle (the feature modeler hands it out with a reference).
#pragma once
#include "VORISpecObject.h"

class VORMelFeatureFather {
 public:
  // Empty for no feature or a feature without father.
  static VORBaseUnknown_var Of(VORBaseUnknown* iFeature) {
    VORISpecObject_var spec(iFeature);
    VORBaseUnknown_var father;
    if (spec) father.Attach(spec->GetFather());
    return father;
  }
};
