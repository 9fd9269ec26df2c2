// The PLM components loaded in the session, by identifier; held weakly, so a component gone is no longer found.
#pragma once
#include "VORVar.h"

class VOR_EXPORT VORPLMSession {
 public:
  static void Register(const char* iIdentifier, VORBaseUnknown* iComponent);
  static void Unregister(const char* iIdentifier);
  // The component, or null.
  static VORBaseUnknown_var Find(const char* iIdentifier);
};
