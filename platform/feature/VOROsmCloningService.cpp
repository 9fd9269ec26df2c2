/*
 * Builds a second feature from the original's startup and name, fills it, then puts it in a
 * container.
 */
#include "VOROsmCloningService.h"

#include "VORSpecContainerImpl.h"
#include "VORSpecObjectImpl.h"

HRESULT VOROsmCloningService::SimpleClone(VORBaseUnknown* iFeature, VORBaseUnknown_var& oClone,
                                          VORBaseUnknown* iTargetContainer) {
  oClone = nullptr;
  VORSpecObjectImpl* original = VORSpecObjectImpl::_From(iFeature);
  // A deleted feature has no values left to copy.
  if (!original || original->_IsDeleted()) return E_FAIL;
  VORSpecContainerImpl* container =
      iTargetContainer ? VORSpecContainerImpl::_From(iTargetContainer) : original->_Container();
  if (!container || !container->_IsOpen()) return E_FAIL;
  VORSpecObjectImpl* clone = new (std::nothrow) VORSpecObjectImpl(original->_Startup(), original->_Name());
  if (!clone) return E_OUTOFMEMORY;
  // Values are copied before the container adopts the clone, so it enters already filled.
  clone->_CopyValuesFrom(*original);
  container->_Adopt(clone);
  oClone.Attach(clone);
  return S_OK;
}
