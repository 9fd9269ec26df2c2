// The identifier of a PLM component: a text the session knows the component by.
#pragma once
#include "VORIAdpPLMIdentificator.h"
#include "VORPLMSession.h"

class VOR_EXPORT VORPLMIdentificator : public VORIAdpPLMIdentificator {
  VOR_DECLARE_CLASS(VORPLMIdentificator)
 public:
  explicit VORPLMIdentificator(const char* iIdentifier = "") : _identifier(iIdentifier) {}
  static VORBaseUnknown_var Create(const char* iIdentifier);
  VORUnicodeString GetIdentifier() override { return _identifier; }
  // The component the session knows by this identifier, or null; the answer is kept until the session changes.
  VORBaseUnknown_var FindInSession() { return VORPLMSession::Find(_identifier.ConvertToChar(), _lastLookup); }

 private:
  VORUnicodeString _identifier;
  VORPLMSession::Lookup _lastLookup;
};
