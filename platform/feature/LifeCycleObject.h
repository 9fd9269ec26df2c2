// Removal of a feature through its life-cycle interface; the default (VORSpecLifeCycleObjectExt) deletes it.
#pragma once
#include "VORClassMacros.h"

class VOR_EXPORT LifeCycleObject : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(LifeCycleObject)
 public:
  // iForCloseContext is non-zero when the removal comes from closing the container.
  virtual void remove(int iForCloseContext = 0) = 0;
};
VOR_DECLARE_HANDLE(LifeCycleObject)

// The default life cycle of every feature, and the base of the ones that redefine it.
class VOR_EXPORT VORSpecLifeCycleObjectExt : public LifeCycleObject {
  VOR_DECLARE_CLASS(VORSpecLifeCycleObjectExt)
 public:
  void remove(int iForCloseContext = 0) override;
};
