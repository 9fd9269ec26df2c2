/*
 * Lets a feature be removed through LifeCycleObject: remove ignores its int and passes the
 * extended implementation to DeleteSpec.
 */
#include "LifeCycleObject.h"
#include "VORMelProtectedServices.h"
#include "VORSpecCatalog.h"

VOR_IMPLEMENT_CLASS(VORSpecLifeCycleObjectExt, CodeExtension, LifeCycleObject, VORSpecCatalog::RootType())
VOR_REGISTER_BOA(0100, LifeCycleObject, VORSpecLifeCycleObjectExt)

void VORSpecLifeCycleObjectExt::remove(int) { VORMelProtectedServices::DeleteSpec(GetImpl()); }
