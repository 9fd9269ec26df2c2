/*
 * Makes a container and hands it to the caller with the reference it was created with, which
 * Attach takes over. When memory runs out the handle comes back empty.
 */
#include "VORSpecContainer.h"

#include "VORMetaClass.h"
#include "VORSpecContainerImpl.h"

VORIContainer_var VORSpecContainerFactory::Create(const char* iName) { return Create(iName, nullptr); }

VORIContainer_var VORSpecContainerFactory::Create(const char* iName, const char* iLateType) {
  VORIContainer_var container;
  VORSpecContainerImpl* created = new (std::nothrow) VORSpecContainerImpl(iName);
  if (!created) return container;
  if (iLateType && *iLateType) created->_VORSetLateType(qnt::internal::fct_FindMetaObject(iLateType));
  container.Attach(created);
  return container;
}
