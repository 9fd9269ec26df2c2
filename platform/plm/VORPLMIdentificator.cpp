/*
 * Creates identifiers with a non-throwing new, so a failed allocation of the object gives a null
 * result.
 */
#include "VORPLMIdentificator.h"

VOR_IMPLEMENT_CLASS_NOT_CREATABLE(VORPLMIdentificator, Implementation, VORIAdpPLMIdentificator)

VORBaseUnknown_var VORPLMIdentificator::Create(const char* iIdentifier) {
  VORBaseUnknown_var identifier;
  identifier.Attach(new (std::nothrow) VORPLMIdentificator(iIdentifier));
  return identifier;
}
