// Test-only life cycle bound to the late type "TestSpecial": it counts its removals, then removes as the default does
// unless told to keep the feature.
#pragma once
#include "LifeCycleObject.h"

class VORTestSpecialLifeCycle : public VORSpecLifeCycleObjectExt {
  VOR_DECLARE_CLASS(VORTestSpecialLifeCycle)
 public:
  void remove(int iForCloseContext = 0) override;

  static int removals;
  static int lastForCloseContext;
  static bool keep;
};
