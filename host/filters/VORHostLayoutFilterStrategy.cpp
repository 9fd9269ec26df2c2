/*
 * Keeps what Configure is given and passes it to the base adapter from the BuildContext and
 * BuildRootProduct overrides. Configure itself only stores, so new values reach the adapter's
 * context when BuildContext runs. GetFiltersOwner needs no such step and reads the configured
 * owner on each call.
 */
#include "VORHostLayoutFilterStrategy.h"

#include "VORPathElement.h"

VOR_IMPLEMENT_CLASS(VORHostLayoutFilterStrategy, DataExtension, VORIPlxFilterStrategy, "PlxLayoutContainer")
VOR_REGISTER_BOA(0300, VORIPlxFilterStrategy, VORHostLayoutFilterStrategy)

VORHostLayoutFilterStrategy::VORHostLayoutFilterStrategy() : VORMelFilterStrategyAdapter(VORPathElement()) {}
VORHostLayoutFilterStrategy::~VORHostLayoutFilterStrategy() = default;

void VORHostLayoutFilterStrategy::Configure(VORBaseUnknown* i2DContext, VORBaseUnknown* i3DContext,
                                            VORBaseUnknown* iValidProduct, VORBaseUnknown* iFiltersOwner) {
  _configured2D = i2DContext;
  _configured3D = i3DContext;
  _configuredProduct = iValidProduct;
  _filtersOwner = iFiltersOwner;
}

VORBaseUnknown_var VORHostLayoutFilterStrategy::GetFiltersOwner() { return _filtersOwner.Get(); }

void VORHostLayoutFilterStrategy::BuildContext() {
  ++_buildContextCount;
  SetContext(_configured2D.Get(), _configured3D.Get());
}

void VORHostLayoutFilterStrategy::BuildRootProduct() {
  // A product that is unset or does not answer VORIPLMComponent is not passed on.
  if (VORIPLMComponent_var product = _configuredProduct.Get()) SetValidProduct(product);
}
