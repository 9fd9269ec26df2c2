/*
 * Names a feature as a link target by joining its type and serial: type Hole with serial 12 gives
 * Hole.12.
 */
#include "VORSpecLinkableFacet.h"

#include <string>

#include "VORSpecObjectImpl.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORSpecLinkableFacet, Implementation, VORILinkableObject)

VORSpecLinkableFacet::VORSpecLinkableFacet(VORSpecObjectImpl* iOwner) : _owner(iOwner) { _VORSetPrincipal(iOwner); }

VORUnicodeString VORSpecLinkableFacet::GetIdentifier() {
  return VORUnicodeString(std::string(_owner->_Type()) + "." + std::to_string(_owner->_Serial()));
}
