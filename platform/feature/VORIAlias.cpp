#include "VORIAlias.h"

#include <string>

VOR_IMPLEMENT_INTERFACE(VORIAlias, VORBaseUnknown, "2FC433C5-2013-4434-96CD-E66DA35E674E")

namespace {
// Trace lines hold a few aliases at once: each call gets its own entry of a small ring.
const char* Keep(const std::string& iText) {
  thread_local std::string ring[16];
  thread_local unsigned next = 0;
  std::string& entry = ring[next++ % 16];
  entry = iText;
  return entry.c_str();
}

const char* AliasName(const VORBaseUnknown* iObject) {
  if (!iObject) return "NULL";
  VORBaseUnknown* implementation = iObject->GetImpl();
  if (!implementation) implementation = const_cast<VORBaseUnknown*>(iObject);
  // An object being destroyed is not asked for interfaces: an extension made now would never be destroyed.
  if (implementation->_VORRefCount() > 0) {
    VORIAlias_var alias(implementation);
    if (alias) {
      VORUnicodeString name = alias->GetAlias();
      if (!name.IsNull()) return Keep(name.Std());
    }
  }
  const char* className = implementation->IsA();
  return className ? className : "NULL";
}
}  // namespace

const char* __VORMelAliasName(const VORBaseUnknown* iObject) { return AliasName(iObject); }

const char* __VOROvoAliasName(const VORBaseUnknown* iObject) { return AliasName(iObject); }
