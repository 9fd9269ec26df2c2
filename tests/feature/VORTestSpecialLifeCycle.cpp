/*
 * Counts each removal and records its argument even when keep stops the default removal; these
 * fields are static, so a test sets them before relying on them.
 */
#include "VORTestSpecialLifeCycle.h"

VOR_IMPLEMENT_CLASS(VORTestSpecialLifeCycle, CodeExtension, VORSpecLifeCycleObjectExt, "TestSpecial")
VOR_REGISTER_BOA(0001, LifeCycleObject, VORTestSpecialLifeCycle)

int VORTestSpecialLifeCycle::removals = 0;
int VORTestSpecialLifeCycle::lastForCloseContext = -1;
bool VORTestSpecialLifeCycle::keep = false;

void VORTestSpecialLifeCycle::remove(int iForCloseContext) {
  ++removals;
  lastForCloseContext = iForCloseContext;
  if (!keep) VORSpecLifeCycleObjectExt::remove(iForCloseContext);
}
