/*
 * Answers the VORISpecObject calls by forwarding them to the owning feature's implementation. The
 * facet keeps no state beyond its owner pointer.
 */
#include "VORSpecObjectFacet.h"

#include "VORSpecContainerImpl.h"
#include "VORSpecObjectImpl.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORSpecObjectFacet, Implementation, VORISpecObject)

VORSpecObjectFacet::VORSpecObjectFacet(VORSpecObjectImpl* iOwner) : _owner(iOwner) { _VORSetPrincipal(iOwner); }

const char* VORSpecObjectFacet::GetType() { return _owner->_Type(); }

VORUnicodeString VORSpecObjectFacet::GetName() { return _owner->_Name(); }

HRESULT VORSpecObjectFacet::SetName(const VORUnicodeString& iName) { return _owner->_SetName(iName); }

// Detach passes the handle's reference on to the caller, who has to release it.
VORBaseUnknown* VORSpecObjectFacet::GetFather() { return _owner->_Father().Detach(); }

HRESULT VORSpecObjectFacet::SetFather(VORBaseUnknown* iFather) { return _owner->_SetFather(iFather); }

VORIContainer* VORSpecObjectFacet::GetFeatContainer() {
  VORSpecContainerImpl* container = _owner->_Container();
  if (!container) return nullptr;
  // The caller gets a counted reference here too.
  container->AddRef();
  return container;
}
