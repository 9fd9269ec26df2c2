/*
 * Finds the feature implementation behind the pointer and lets it delete itself.
 */
#include "VORMelProtectedServices.h"

#include "VORSpecObjectImpl.h"

HRESULT VORMelProtectedServices::DeleteSpec(VORBaseUnknown* iFeature) {
  VORSpecObjectImpl* feature = VORSpecObjectImpl::_From(iFeature);
  return feature ? feature->_Delete() : E_FAIL;
}
