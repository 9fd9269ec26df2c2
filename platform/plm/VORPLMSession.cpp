#include "VORPLMSession.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace {
std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}
// Identifiers are looked up one by one, never in order: a hash table keeps each lookup constant.
std::unordered_map<std::string, VORBaseUnknown_WR>& Components() {
  static auto* components = new std::unordered_map<std::string, VORBaseUnknown_WR>();
  return *components;
}
// Counts the changes of the table; starts at 1 so that an unfilled lookup (0) never matches.
unsigned long long sGeneration = 1;

VORBaseUnknown_WR FindLocked(const char* iIdentifier) {
  auto found = Components().find(iIdentifier);
  return found == Components().end() ? VORBaseUnknown_WR() : found->second;
}
}  // namespace

void VORPLMSession::Register(const char* iIdentifier, VORBaseUnknown* iComponent) {
  if (!iIdentifier) return;
  std::lock_guard<std::mutex> guard(Lock());
  Components()[iIdentifier] = VORBaseUnknown_WR(iComponent);
  ++sGeneration;
}

void VORPLMSession::Unregister(const char* iIdentifier) {
  if (!iIdentifier) return;
  std::lock_guard<std::mutex> guard(Lock());
  Components().erase(iIdentifier);
  ++sGeneration;
}

VORBaseUnknown_var VORPLMSession::Find(const char* iIdentifier) {
  if (!iIdentifier) return nullptr;
  std::lock_guard<std::mutex> guard(Lock());
  return FindLocked(iIdentifier).Get();
}

VORBaseUnknown_var VORPLMSession::Find(const char* iIdentifier, Lookup& ioLast) {
  if (!iIdentifier) return nullptr;
  std::lock_guard<std::mutex> guard(Lock());
  if (ioLast.generation != sGeneration) {
    ioLast.component = FindLocked(iIdentifier);
    ioLast.generation = sGeneration;
  }
  return ioLast.component.Get();
}
