// Deletes, when it ends, every feature that was made in a container during its life: one document then serves a
// whole fuzz run, and each input starts from what the document held before it.
#pragma once
#include <set>

#include "VORIContainer.h"
#include "VORMelProtectedServices.h"

class VORFuzzFeatureScope {
 public:
  explicit VORFuzzFeatureScope(VORIContainer* iContainer) : _container(iContainer) {
    VORListValVORBaseUnknown_var features;
    if (_container) _container->ListFeatures(features);
    for (int i = 1; i <= features.Size(); ++i) _before.insert(features[i]->GetImpl());
  }
  ~VORFuzzFeatureScope() {
    VORListValVORBaseUnknown_var features;
    if (_container) _container->ListFeatures(features);
    // Newest first; a feature that an earlier deletion took with it is skipped.
    for (int i = features.Size(); i >= 1; --i)
      if (features[i] && !features[i]->IsNull() && !_before.count(features[i]->GetImpl()))
        VORMelProtectedServices::DeleteSpec(features[i]);
  }
  VORFuzzFeatureScope(const VORFuzzFeatureScope&) = delete;
  VORFuzzFeatureScope& operator=(const VORFuzzFeatureScope&) = delete;

 private:
  VORIContainer* _container;
  std::set<const VORBaseUnknown*> _before;
};
