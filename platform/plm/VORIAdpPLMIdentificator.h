// The identifier of a PLM component, as the workspace services hand it out.
#pragma once
#include <memory>
#include <vector>

#include "VORClassMacros.h"
#include "VORLists.h"
#include "VORString.h"

class VOR_EXPORT VORIAdpPLMIdentificator : public VORBaseUnknown {
  VOR_DECLARE_INTERFACE(VORIAdpPLMIdentificator)
 public:
  virtual VORUnicodeString GetIdentifier() = 0;
};
VOR_DECLARE_HANDLE(VORIAdpPLMIdentificator)

// A list of identifiers, and a list of such lists that its receiver owns (a null entry is a missing list).
typedef VORListValVORBaseUnknown_var VORListPtrVORIAdpPLMIdentificator;
typedef std::vector<std::unique_ptr<VORListPtrVORIAdpPLMIdentificator>> VORListPtrVORListPtrVORIAdpPLMIdentificator;
