// The PLM components loaded in the session, by identifier; held weakly, so a component gone is no longer found.
#pragma once
#include "VORVar.h"

class VOR_EXPORT VORPLMSession {
 public:
  // What a lookup answered and in which state of the session: while nobody registers or unregisters, the same
  // identifier answers the same component (or nothing, once it is gone), so the lookup need not be made again.
  struct Lookup {
    VORBaseUnknown_WR component;
    unsigned long long generation = 0;
  };

  static void Register(const char* iIdentifier, VORBaseUnknown* iComponent);
  static void Unregister(const char* iIdentifier);
  // The component, or null.
  static VORBaseUnknown_var Find(const char* iIdentifier);
  // The same, answered from ioLast when the session has not changed since ioLast was filled.
  static VORBaseUnknown_var Find(const char* iIdentifier, Lookup& ioLast);
};
