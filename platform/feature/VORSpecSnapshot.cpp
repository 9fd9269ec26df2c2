/*
 * Joins the _Describe texts of a container's features in the order ListFeatures gives them,
 * passing over entries that _From resolves to no feature.
 */
#include "VORSpecSnapshot.h"

#include "VORIContainer.h"
#include "VORSpecObjectImpl.h"

std::string VORSpecSnapshot::Of(VORBaseUnknown* iContainer) {
  VORIContainer_var container(iContainer);
  if (!container) return std::string();
  VORListValVORBaseUnknown_var features;
  container->ListFeatures(features);
  std::string text;
  for (int i = 1; i <= features.Size(); ++i)
    if (const VORSpecObjectImpl* feature = VORSpecObjectImpl::_From(features[i])) text += feature->_Describe();
  return text;
}
