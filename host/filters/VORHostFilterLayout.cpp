/*
 * Sets up a container of type "PlxLayoutContainer", the type that the strategy and context factory
 * extensions are registered on, and instantiates a view, a part and solids in it. The strategy is
 * not held here: each call to Strategy looks it up on the container and configures it again with
 * the current view, part, product and owner.
 */
#include "VORHostFilterLayout.h"

#include "VORHostLayoutFilterStrategy.h"
#include "VORISpecObject.h"
#include "VORMelAttrAccessToolbox.h"
#include "VOROsmSUHandler.h"
#include "VORPlxFilterFactoryPrivateToolbox.h"
#include "VORSpecCatalog.h"
#include "VORSpecContainer.h"

namespace {
const char* const kCatalog = "HostFilterObjects.feat";

// Gives null when the handler leaves the feature unset, which CreateObject tests before it writes
// the attribute.
VORBaseUnknown_var Instantiate(const char* iType, VORBaseUnknown* iContainer, const char* iName) {
  VOROsmSUHandler handler(iType, "", kCatalog);
  VORBaseUnknown_var feature;
  handler.Instanciate(feature, iContainer, VORUnicodeString(iName));
  return feature;
}
}  // namespace

void VORHostFilterLayout::DefineStartups() {
  // The initialiser of a function static runs once per process, so later layouts do not define the
  // startups again.
  static const bool defined = [] {
    VORSpecAttrDefinition filterable;
    filterable.name = "Filterable";
    filterable.type = tk_integer;
    filterable.defaultValue = "1";
    VORSpecCatalog::DefineStartup(kCatalog, "HostSolid", nullptr, {filterable});
    VORSpecCatalog::DefineStartup(kCatalog, "HostView", nullptr, {});
    VORSpecCatalog::DefineStartup(kCatalog, "HostPart", nullptr, {});
    return true;
  }();
  (void)defined;
}

VORHostFilterLayout::VORHostFilterLayout(const char* iName)
    : _container(VORSpecContainerFactory::Create(iName, "PlxLayoutContainer")) {
  // The startups must be defined before the two features can be instantiated from them.
  DefineStartups();
  _view = Instantiate("HostView", _container, "View");
  _part = Instantiate("HostPart", _container, "Part");
}

VORHostFilterLayout::~VORHostFilterLayout() {
  // The layout lets go of its features first, because closing the container deletes them.
  _view = nullptr;
  _part = nullptr;
  if (_container) _container->Close();
}

VORHostLayoutFilterStrategy* VORHostFilterLayout::Strategy() {
  VORIPlxFilterStrategy_var strategy(_container);
  auto* host = strategy ? dynamic_cast<VORHostLayoutFilterStrategy*>(static_cast<VORIPlxFilterStrategy*>(strategy))
                        : nullptr;
  if (host) host->Configure(_view, _part, _product.Get(), _owner.Get());
  return host;
}

void VORHostFilterLayout::SetProduct(VORBaseUnknown* iValidProduct, VORBaseUnknown* iFiltersOwner) {
  _product = iValidProduct;
  _owner = iFiltersOwner;
  // Called for its effect alone: it passes the new product and owner on to the strategy.
  Strategy();
}

VORBaseUnknown_var VORHostFilterLayout::CreateObject(const char* iName, int iFilterable) {
  VORBaseUnknown_var object = Instantiate("HostSolid", _container, iName);
  if (object) VORMelAttrAccessToolbox::SetInteger(object, "Filterable", iFilterable);
  return object;
}

VORBaseUnknown_var VORHostFilterLayout::CreateFilter(VORPlxFilterMode iMode) {
  return VORPlxFilterFactoryPrivateToolbox::CreateFilterInternal(_container, iMode);
}
