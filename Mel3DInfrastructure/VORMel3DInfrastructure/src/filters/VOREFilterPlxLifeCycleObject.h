// The removal of a visualization filter: every view that shows it is detached first, then the feature goes.
#pragma once
#include "LifeCycleObject.h"

class VOREFilterPlxLifeCycleObject : public VORSpecLifeCycleObjectExt {
  VOR_DECLARE_CLASS(VOREFilterPlxLifeCycleObject)
 public:
  void remove(int iForCloseContext = 0) override;
};
