#include "VORHostVisuFilterFactoryAdapter.h"

#include "LifeCycleObject.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORSpecCatalog.h"

VOR_IMPLEMENT_CLASS(VORHostVisuFilterFactoryAdapter, DataExtension, VORExtIVisuFilterFactoryAdapter,
                    "HostFilterOwner", "HostBareFilterOwner")
VOR_REGISTER_BOA(0311, VORIPlxVisuFilterFactory, VORHostVisuFilterFactoryAdapter)

namespace {
const char* const kCatalog = "HostFilterOwners.feat";

void DefineOwnerStartup() {
  static const bool defined = [] {
    VORSpecAttrDefinition filters;
    filters.name = "FilterList";
    filters.type = tk_specobject;
    filters.list = true;
    // The owner aggregates its filters: a filter's father is the owner that lists it.
    filters.aggregate = true;
    VORSpecCatalog::DefineStartup(kCatalog, "HostFilterOwner", nullptr, {filters});
    VORSpecCatalog::DefineStartup(kCatalog, "HostBareFilterOwner", nullptr, {});
    return true;
  }();
  (void)defined;
}
}  // namespace

HRESULT VORHostVisuFilterFactoryAdapter::DeleteFilter(unsigned int iIndex, int iValue) {
  VORBaseUnknown_var filter;
  if (FAILED(VORMelAttrAccessToolbox::GetSpecObject(GetImpl(), "FilterList", filter, static_cast<int>(iIndex))) ||
      !filter)
    return E_FAIL;
  // The list owns its filters: taking one out deletes it, so the observers hear of it first, while it is whole.
  FireFilterDeleted(filter, iValue);
  // Through the filter's own removal, which first takes it off the views that show it.
  LifeCycleObject_var lifeCycle(filter);
  if (!lifeCycle) return E_FAIL;
  lifeCycle->remove(0);
  return filter->IsNull() ? S_OK : E_FAIL;
}

VORBaseUnknown_var VORHostVisuFilterFactoryAdapter::CreateOwner(VORBaseUnknown* iContainer, const char* iName,
                                                                bool iWithList) {
  DefineOwnerStartup();
  VOROsmSUHandler handler(iWithList ? "HostFilterOwner" : "HostBareFilterOwner", "", kCatalog);
  VORBaseUnknown_var owner;
  handler.Instanciate(owner, iContainer, VORUnicodeString(iName));
  return owner;
}

VORHostVisuFilterFactoryAdapter* VORHostVisuFilterFactoryAdapter::From(const VORBaseUnknown_var& iOwner) {
  VORIPlxVisuFilterFactory_var factory(iOwner);
  // Gives null when the owner's factory interface is answered by another class.
  return factory ? dynamic_cast<VORHostVisuFilterFactoryAdapter*>(static_cast<VORIPlxVisuFilterFactory*>(factory))
                 : nullptr;
}
