// The identifier of a PLM component: a text the session knows the component by.
#pragma once
#include "VORIAdpPLMIdentificator.h"

class VOR_EXPORT VORPLMIdentificator : public VORIAdpPLMIdentificator {
  VOR_DECLARE_CLASS(VORPLMIdentificator)
 public:
  explicit VORPLMIdentificator(const char* iIdentifier = "") : _identifier(iIdentifier) {}
  static VORBaseUnknown_var Create(const char* iIdentifier);
  VORUnicodeString GetIdentifier() override { return _identifier; }

 private:
  VORUnicodeString _identifier;
};
