// A feature container: the features of a document live in one, and die with it.
#pragma once
#include "VORClassMacros.h"
#include "VORLists.h"

class VOR_EXPORT VORIContainer : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIContainer)
 public:
  virtual int FeatureCount() = 0;
  // The features in order of creation, deleted ones left out.
  virtual HRESULT ListFeatures(VORListValVORBaseUnknown_var& oFeatures) = 0;
  // Deletes every feature, the newest first, through its LifeCycleObject (remove with iForCloseContext 1), and
  // ends the container's life: nothing more can be made in it. VORIsContainerBeingClosed answers S_OK meanwhile.
  // S_OK; S_FALSE when already closed; E_FAIL while closing. A container released without Close closes then.
  virtual HRESULT Close() = 0;
  virtual int IsBeingClosed() = 0;
};
VOR_DECLARE_HANDLE(VORIContainer)

// S_OK while the container (or a feature's container) is being closed, S_FALSE otherwise, E_FAIL for null.
VOR_EXPORT HRESULT VORIsContainerBeingClosed(VORBaseUnknown* iContainer);
